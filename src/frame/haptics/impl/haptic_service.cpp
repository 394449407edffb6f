/*
 * Sends vibrations to the platform's haptic device. A preset is looked up and then takes the same
 * path as a definition passed in directly, so the enabled check and the choice of playback sit in
 * one place.
 */
#include "frame/haptics/impl/haptic_service.hpp"

#include "frame/logging/logger.hpp"
#include "platform/haptics/haptic_device.hpp"
#include "platform/platform.hpp"

namespace kelmora {

void HapticService::Play(HapticPreset preset) {
    const auto found = _map.find(preset);
    if (found == _map.end()) {
        Logger().Error("Haptic preset type {} is not supported or implemented. Skipping...", preset);
        return;
    }
    Play(found->second);
}

void HapticService::Play(const HapticDefinition& definition) {
    if (!IsEnabled) {
        return;
    }
    const auto device = Platform::Get<IHapticDevice>();
    // Binds by position, so the names must follow the field order of `HapticDefinition`.
    const auto& [time, amplitude, frequency, intensity, loops, isTransient] = definition;
    if (isTransient) {
        device->PlayTransient(time, amplitude, frequency, intensity, loops);
    } else {
        // Amplitude comes before time here, and the frequency is left out.
        device->PlayConstant(amplitude, time, intensity, loops);
    }
}

} // namespace kelmora
