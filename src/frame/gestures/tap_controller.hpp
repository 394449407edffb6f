#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// 0, 0.5, 1.5 and 3 seconds.
enum class DelayOption { NoDelay, ShortDelay, LongDelay, ExtraLongDelay };
BOOST_DESCRIBE_ENUM(DelayOption, NoDelay, ShortDelay, LongDelay, ExtraLongDelay)

/// Reports one-finger taps on its UI element, but ignores them for a while each time it is enabled.
class TapController final : public Component, public IPointerClickHandler {
public:
    Signal<const PointerEvent&> OnTapEvent;

    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return _isTapListeningEnabled; }

private:
    void OnEnable() override;
    void EnableTapListeningAfterDelay();

    DelayOption _delayOption = DelayOption::NoDelay;
    float _delayDuration = 0;
    bool _isTapListeningEnabled = false;
    KELMORA_COMPONENT(TapController, _delayOption)
};

} // namespace kelmora
