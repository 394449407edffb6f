#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// A note that drops into its place whenever it is enabled.
class InfoText final : public Component {
    void OnCreate() override;
    void OnEnable() override { _sequence.Restart(); }
    void OnDisable() override { _sequence.Pause(); }

    Tween _sequence;
    KELMORA_COMPONENT(InfoText)
};

} // namespace kelmora
