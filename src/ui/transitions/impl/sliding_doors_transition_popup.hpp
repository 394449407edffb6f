#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/image.hpp"
#include "ui/popups/popup.hpp"
#include "ui/transitions/transition_popup_contexts.hpp"

namespace kelmora {

/// Two doors that slide shut from the top and the bottom. Each needs a `CanvasGroup`; its first picture is tinted.
class SlidingDoorsTransitionPopup final : public Popup<SlidingDoorsTransitionPopupContext> {
public:
    /// Whether the template's curve is in use.
    bool IsEnterEaseUnset() const { return !_enterEase; }
    bool IsExitEaseUnset() const { return !_exitEase; }

    /// For trying the doors out, past the popup manager.
    void ShowPopup();
    void HidePopup();

private:
    void OnContextSet(std::shared_ptr<SlidingDoorsTransitionPopupContext> context) override;
    void OnShow() override { Enter(Ctx); }
    Task<> OnHide() override;
    void OnCloseButtonClicked() override {}

    Task<> LoadHost(std::shared_ptr<SlidingDoorsTransitionPopupContext> context);
    Task<> Enter(std::shared_ptr<SlidingDoorsTransitionPopupContext> context);
    void Exit() { Close(nullptr); }
    /// The top door's place when open; the bottom door's is the opposite.
    Vec2 OpenOffset() const;

    Ref<RectTransform> _topContainer;
    Ref<RectTransform> _bottomContainer;
    Ref<Text> _title;
    Ref<Image> _hostAvatarImage;
    float _animationDuration = 1;
    std::optional<Ease> _enterEase;
    AnimationCurve _customEaseCurve = AnimationCurve::Linear(0, 0, 1, 1);
    std::optional<Ease> _exitEase;
    AnimationCurve _customExitEaseCurve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<CanvasGroup> _topGroup;
    Ref<CanvasGroup> _bottomGroup;
    KELMORA_COMPONENT(SlidingDoorsTransitionPopup, _topContainer, _bottomContainer, _title, _hostAvatarImage,
                      _animationDuration, _enterEase, _customEaseCurve, _exitEase, _customExitEaseCurve)
};

} // namespace kelmora
