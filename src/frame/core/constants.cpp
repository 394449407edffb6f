/*
 * Builds the addresses and reads the key from the platform's AppInfo on each call; paths are
 * appended as they stand, starting with a slash.
 */
#include "frame/core/constants.hpp"

#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora::Constants {

std::string ApiBaseUrl() {
    return VantoroBaseUrl() + "/api";
}

std::string VantoroBaseUrl() {
    return Platform::Get<AppInfo>()->SiteRoot;
}

std::string AssetBundlesBaseUrl() {
    return VantoroBaseUrl() + "/assets/vantoro-ix";
}

std::string SigningKey() {
    return Platform::Get<AppInfo>()->SigningKey;
}

} // namespace kelmora::Constants
