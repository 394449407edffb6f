/*
 * Keeps the vibration for each preset in a table in memory, where setting a preset adds an entry
 * or replaces the one there.
 */
#pragma once

#include "frame/haptics/haptic_service.hpp"

#include <map>

namespace kelmora {

class HapticService final : public IHapticService {
public:
    void Initialise() override {}
    void Play(HapticPreset preset) override;
    void Play(const HapticDefinition& definition) override;
    void SetHapticForPreset(HapticPreset preset, const HapticDefinition& definition) override {
        _map[preset] = definition;
    }

    // While false, nothing plays, but presets can still be set.
    bool IsEnabled = true;

private:
    // Each row is time, amplitude, frequency, intensity, loops and transient.
    std::map<HapticPreset, HapticDefinition> _map = {
        {HapticPreset::Selection, {0.015f, 0.15f, 1.0f, 0.25f, 1, false}},
        {HapticPreset::Light, {0.015f, 0.2f, 1.0f, 0.6f, 1, false}},
        {HapticPreset::Rigid, {0.02f, 0.1f, 1.0f, 4.0f, 1, true}},
    };
};

} // namespace kelmora
