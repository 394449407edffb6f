#pragma once

#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/gestures/tap_controller.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

/// One purse of the purse game, anchored at the top left of one of three rows. Each time it is enabled it pops up
/// closed and in its own place, and takes one tap.
class FloatingBonus final : public Component {
public:
    void SetAmount(int amount);
    int GetAmount() const { return _bonusAmount; }

    void Open();
    /// Shuts it and crosses it out; its amount stays in view.
    void Deselect();
    void PlayScaleDown();
    /// Moves to the middle of the rows once the others have gone, and pours its coins out.
    void PlayOnClaim();
    /// Takes no further tap.
    void Disable();
    /// The middle of the three rows, as an anchored position in its own.
    Vec2 GetCentralPosition() const;

    /// Raised before the purse opens.
    Signal<Ref<FloatingBonus>> OnSelect;
    Signal<> OnClaimPlayed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTap();
    void ShowClosed();
    void ShowLid(bool isOpen);
    void PourOut();
    void StopAnimations() { Tween::KillOwnedBy(this); }

    Ref<CanvasGroup> _purseCanvasGroup;
    /// Holds the parts from the lids to the glare; `_fullClosed` is one picture of them all.
    Ref<Node> _purseParent;
    Ref<Node> _lidOpen;
    Ref<Node> _lidClosed;
    Ref<Node> _back;
    Ref<Node> _front;
    Ref<Node> _coins;
    Ref<Node> _glare;
    Ref<Node> _fullClosed;
    Ref<Node> _cross;
    Ref<Node> _flyingCoins;
    Ref<FancyTextController> _bonusText;
    Ref<RectTransform> _ownRect;
    Ref<RectTransform> _parentRowRect;
    Ref<TapController> _tapController;
    float _scaleDownDuration = 0.2f;
    float _textMoveY = 60;

    int _bonusAmount = 0;
    Vec2 _home{0};
    Sequence _opening;
    KELMORA_COMPONENT(FloatingBonus, _purseCanvasGroup, _purseParent, _lidOpen, _lidClosed, _back, _front, _coins,
                      _glare, _fullClosed, _cross, _flyingCoins, _bonusText, _ownRect, _parentRowRect, _tapController,
                      _scaleDownDuration, _textMoveY)
};

} // namespace kelmora
