/*
 * Closes two doors over the screen and opens them again, reporting through the context's signals.
 * OnContextSet must come before either animation, since it finds the canvas groups that both of
 * them fade. Enter and OnHide each build one sequence of moves and fades, ease it as a whole, and
 * raise the completion signal only after it has ended. The host's picture loads on the side and
 * holds up neither.
 */
#include "ui/transitions/impl/sliding_doors_transition_popup.hpp"

#include "content/assets/asset_services.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/helpers/subscribe_once.hpp"

namespace kelmora {

namespace {

/// In heights of a door.
constexpr float OPEN_DISTANCE = 1.2f;

std::shared_ptr<SlidingDoorsTransitionPopupContext> SampleContext() {
    auto context = std::make_shared<SlidingDoorsTransitionPopupContext>();
    context->TintColor = {1, 0, 0, 1};
    context->Title = "Title";
    context->AvatarPath = "Assets/Images/MiniGames/host_avatar_flags_large";
    return context;
}

Tween EasedBy(const Sequence& sequence, std::optional<Ease> ease, const AnimationCurve& otherwise) {
    return ease ? sequence.Eased(*ease) : sequence.Eased(otherwise);
}

} // namespace

void SlidingDoorsTransitionPopup::ShowPopup() {
    TestShowPopup(SampleContext());
}

void SlidingDoorsTransitionPopup::HidePopup() {
    TestHidePopup(SampleContext());
}

void SlidingDoorsTransitionPopup::OnContextSet(std::shared_ptr<SlidingDoorsTransitionPopupContext> context) {
    SubscribeOnce(context->TriggerTransitionOut, this, &SlidingDoorsTransitionPopup::Exit);
    _topGroup = _topContainer->GetNode().Get<CanvasGroup>();
    _bottomGroup = _bottomContainer->GetNode().Get<CanvasGroup>();
    for (const Ref<RectTransform>& door : {_topContainer, _bottomContainer}) {
        door->GetNode().GetInChildren<Image>()->SetColor(context->TintColor);
    }
    _title->SetText(context->Title);
    LoadHost(context);
}

Task<> SlidingDoorsTransitionPopup::OnHide() {
    // Held by a copy, so that the signal after the wait is raised on this context, whatever Ctx
    // holds by then.
    const std::shared_ptr<SlidingDoorsTransitionPopupContext> context = Ctx;
    const float half = _animationDuration / 2;
    // With a duration of 1, before easing, the top door fades from 0 to 0.5 and the bottom door
    // from 0.5 to 1, while both move throughout.
    const Sequence opening = Sequence(this)
                                 .Append(Tween::AnchoredMove(_topContainer, OpenOffset(), _animationDuration))
                                 .Join(Tween::AnchoredMove(_bottomContainer, -OpenOffset(), _animationDuration))
                                 .Join(Tween::Fade(_topGroup, 0, half).From(1.0f))
                                 .Insert(half, Tween::Fade(_bottomGroup, 0, half).From(1.0f));
    co_await EasedBy(opening, _exitEase, _customExitEaseCurve);
    context->TransitionOutCompleted.Raise();
}

Task<> SlidingDoorsTransitionPopup::LoadHost(std::shared_ptr<SlidingDoorsTransitionPopupContext> context) {
    _hostAvatarImage->SetActive(false);
    const auto portrait = co_await Services::Get<IAvatarAssetService>()->LoadAvatarAsyncFullPath(context->AvatarPath);
    // A picture that arrives once another context is set is dropped, and a null one leaves the
    // image hidden.
    if (portrait && Ctx == context) {
        _hostAvatarImage->SetSprite(portrait);
        _hostAvatarImage->SetActive(true);
    }
}

Task<> SlidingDoorsTransitionPopup::Enter(std::shared_ptr<SlidingDoorsTransitionPopupContext> context) {
    // OpenOffset reads the top door's height, so the layout must be settled before the starting
    // places are worked out.
    Layout::RebuildNow(GetNode());
    const float half = _animationDuration / 2;
    const Sequence closing =
        Sequence(this)
            .Append(Tween::AnchoredMove(_topContainer, Vec2(0), _animationDuration).From(OpenOffset()))
            .Join(Tween::AnchoredMove(_bottomContainer, Vec2(0), _animationDuration).From(-OpenOffset()))
            .Join(Tween::Fade(_topGroup, 1, half).From(0.0f))
            .Join(Tween::Fade(_bottomGroup, 1, half).From(0.0f));
    co_await EasedBy(closing, _enterEase, _customEaseCurve);
    context->TransitionInCompleted.Raise();
}

Vec2 SlidingDoorsTransitionPopup::OpenOffset() const {
    // A top door 500 high opens to 600, and the bottom door goes to -600 whatever its own height.
    return {0, OPEN_DISTANCE * _topContainer->Size().y};
}

} // namespace kelmora
