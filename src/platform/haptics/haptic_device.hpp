#pragma once

#include <filesystem>
#include <memory>

namespace kelmora {

/// The device's vibration motor. Times are seconds.
class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;

    /// A knock.
    virtual void PlayTransient(double time, double amplitude, double frequency, double intensity, int loops) = 0;
    /// A steady buzz.
    virtual void PlayConstant(double amplitude, double time, double intensity, int loops) = 0;
};

/// Notes each vibration in "haptics.jsonl" of that folder, and plays it on a game controller's rumble when the window
/// has one.
std::shared_ptr<IHapticDevice> MakeLinuxHapticDevice(const std::filesystem::path& deviceFolder);

} // namespace kelmora
