#pragma once

#include "frame/countdown/countdown.hpp"
#include "world/globetrotter/globetrotter_contexts.hpp"

namespace kelmora {

class Button;
class Image;

/// The weekly race on the board's HUD: the time left and the player's place. Its template is `race/widget`.
class GlobetrotterWidget final : public Component, public IContextDependant<GlobetrotterWidgetContext> {
public:
    void SetContext(std::shared_ptr<GlobetrotterWidgetContext> context) override;

private:
    void OnCreate() override;

    void ShowPlacement(int placement);
    void OnClick();
    void OnTimerZero();

    Ref<Button> _button;
    Ref<Image> _placementImage;
    /// The first place first.
    std::vector<std::shared_ptr<Sprite>> _placementSprites;
    Ref<Node> _finishedText;
    Ref<Countdown> _countdown;

    std::shared_ptr<GlobetrotterWidgetContext> _ctx;
    KELMORA_COMPONENT(GlobetrotterWidget, _button, _placementImage, _placementSprites, _finishedText, _countdown)
};

} // namespace kelmora
