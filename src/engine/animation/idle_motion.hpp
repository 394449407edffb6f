#pragma once

#include "engine/animation/resting_value.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

class Graphic;

/// Keeps turning its node about the node's own axes.
class Spin final : public Component {
    void Update() override;

    Vec3 _axis = AXIS_FORWARD;
    float _degreesPerSecond = -30;
    KELMORA_COMPONENT(Spin, Named("Axis", _axis), Named("Speed", _degreesPerSecond))
};

/// An endless sine wave laid over one value of its node, which tweens and layouts may go on setting. Disabling it
/// puts the value back.
class IdleWave : public Component {
protected:
    /// `wave` runs from 0 to 1, to -1 and back.
    virtual void Show(float wave) = 0;

private:
    void LateUpdate() override;
    void OnDisable() override;

    float _period = 2;
    /// In periods.
    float _phase = 0;
    float _cycles = 0;
    KELMORA_MEMBERS(IdleWave, Named("Period", _period), Named("Phase", _phase))
};

class Bob final : public IdleWave {
    void Show(float wave) override { _displacement.Apply(GetNode(), _offset * wave); }

    Vec3 _offset{0, 6, 0};
    Displacement _displacement;
    KELMORA_COMPONENT(Bob, Named("Offset", _offset))
};

class Pulse final : public IdleWave {
    void Show(float wave) override;

    float _amount = 0.05f;
    RestingValue<Vec3> _scale;
    KELMORA_COMPONENT(Pulse, Named("Amount", _amount))
};

class Sway final : public IdleWave {
    void Show(float wave) override;

    Vec3 _axis = AXIS_FORWARD;
    float _degrees = 5;
    RestingValue<Quat> _rotation;
    KELMORA_COMPONENT(Sway, Named("Axis", _axis), Named("Angle", _degrees))
};

/// Dims the node's graphic by that share of its opacity, twice a period.
class Twinkle final : public IdleWave {
    void OnLoaded() override;
    void Show(float wave) override;

    float _amount = 0.6f;
    Ref<Graphic> _graphic;
    RestingValue<float> _alpha;
    KELMORA_COMPONENT(Twinkle, Named("Amount", _amount))
};

} // namespace kelmora
