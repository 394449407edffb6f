#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

/// The quiz timer's icon, which grows restless as the time runs out. Disabling it calms it down again.
class ClockAnimation final : public Component {
public:
    void StartPulsate() { _pulseSequence.Restart(); }
    void StartChangeColor() { _colorSequence.Restart(); }
    void PauseChangeColor() { _colorSequence.Pause(); }
    /// In place of the pulse.
    void StartAlarm();

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Image> _icon;
    Color _targetRed{1.0f, 0.2784314f, 0.2784314f, 1.0f};
    Tween _pulseSequence;
    Tween _colorSequence;
    Tween _alarmSequence;
    KELMORA_COMPONENT(ClockAnimation, _icon, _targetRed)
};

} // namespace kelmora
