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

/// Notes each vibration in "haptics.jsonl" of that folder, and if asked also plays it on the rumble of a game
/// controller, when one is plugged in.
std::shared_ptr<IHapticDevice> MakeLinuxHapticDevice(const std::filesystem::path& deviceFolder, bool usesController);

} // namespace kelmora
