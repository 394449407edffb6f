#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace kelmora {

enum class DevicePlatform { Android, Ios, Other };
BOOST_DESCRIBE_ENUM(DevicePlatform, Android, Ios, Other)

/// What this run is, and what it talks to: `Platform::Get<AppInfo>()`. Fixed before the first scene opens.
struct AppInfo {
    DevicePlatform Device = DevicePlatform::Android;
    std::string Version;
    /// Stands for this build.
    std::string BuildGuid;
    /// The same at every start from one home folder.
    std::string DeviceId;

    /// The backend's site, without a closing slash.
    std::string SiteRoot;
    std::string SigningKey;
    /// The value by which the backend knows a genuine client.
    std::string ClientMagic;
};

} // namespace kelmora
