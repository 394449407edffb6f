/*
 * Runs the timed panels of the area completion sequence. A panel's context brings the callback
 * that leads on; on activation the panel starts its fades, waits a fixed time and calls it. The
 * passport and airplane panels load their models as soon as they get their context, so the picture
 * is set before they play. The new area panel instead picks one of several prepared nodes for the
 * name and animates that.
 */
#include "world/area_completion/impl/area_completed_panels.hpp"

#include "content/rendering3d/passport_rendered3d_object.hpp"
#include "engine/graphics/render_target.hpp"
#include "engine/tasks/wait.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/motion/delay.hpp"
#include "frame/services/services.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

namespace {

// In real time.
constexpr double ContinueButtonDelay = 3;
constexpr double PassportAnimationDuration = 5;
constexpr double AirplaneAnimationDuration = 4;

constexpr float FADE_SECONDS = 0.2f;
constexpr float BACKGROUND_DELAY = 0.4f;
constexpr float NAME_SECONDS = 3;
// 3 - 0.2 = 2.8 seconds, so that the name has just faded out when the panel reports its end at 3
// seconds.
constexpr float NAME_EXIT_DELAY = NAME_SECONDS - FADE_SECONDS;
constexpr float NAME_EXIT_SCALE = 1.2f;

constexpr std::pair<std::string_view, TextObjectType> PICTURED_NAMES[] = {
    {"Paris", TextObjectType::ImageParis},
    {"LA", TextObjectType::ImageLosAngeles},
    {"Kuala Lumpur", TextObjectType::ImageKualaLumpur},
    {"Kitz", TextObjectType::ImageKitzbuhel},
};

// The match is exact, including case: "Paris" gets its picture, "paris" is written as free text.
TextObjectType LookOf(std::string_view areaName) {
    for (const auto& [name, look] : PICTURED_NAMES) {
        if (name == areaName) {
            return look;
        }
    }
    return TextObjectType::FreeText;
}

/// Takes a copy, since the callback may replace the context that holds it.
void Notify(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

/// Makes the model, if there is a way to, and lets the picture show it.
template <class TModel>
Ref<TModel> LoadInto(RawImage& picture, const std::function<Ref<TModel>()>& load) {
    // Without a loader, or when it gives no model, the texture is cleared, so the picture does not
    // go on showing an earlier one.
    const Ref<TModel> model = load ? load() : Ref<TModel>();
    picture.SetTexture(model ? Services::Get<IRendering3DService>()->CurrentRenderTexture() : nullptr);
    return model;
}

} // namespace

Task<> AreaCompletedPanAndCelebratePanel::Play() {
    // The cover stays for 0.4 seconds and is gone at 0.6, which leaves about 2.4 of the 3 seconds
    // for the clear view.
    Tween::Fade(_background, 0, FADE_SECONDS).From(1.0f).Delayed(BACKGROUND_DELAY).Eased(Ease::OutQuint);
    _continueButton->SetActive(false);
    co_await Wait::RealSeconds(ContinueButtonDelay);
    // Inactive before the callback, which may activate the next panel at once.
    SetActive(false);
    Notify(_context->OnDismissed);
}

void AreaCompletedPassportPanel::SetContext(std::shared_ptr<AreaCompletedPassportContext> context) {
    _context = std::move(context);
    _passport = LoadInto(*_picture, _context->LoadPassport);
}

Task<> AreaCompletedPassportPanel::Play() {
    _overlay->SetAlpha(0);
    Tween::Fade(_background, 1, FADE_SECONDS).From(0.0f).Delayed(BACKGROUND_DELAY);
    // Without a passport the step still takes its full time, so the sequence goes on.
    if (_passport) {
        _passport->Open();
    }
    co_await Wait::RealSeconds(PassportAnimationDuration);
    co_await Tween::Fade(_overlay, 1, FADE_SECONDS).Eased(Ease::InQuad);
    Notify(_context->OnDismissed);
}

void AreaCompletedAirplanePanel::SetContext(std::shared_ptr<AreaCompletedAirplaneContext> context) {
    _context = std::move(context);
    LoadInto(*_picture, _context->LoadAirplane);
}

Task<> AreaCompletedAirplanePanel::Play() {
    co_await Wait::RealSeconds(AirplaneAnimationDuration);
    SetActive(false);
    Notify(_context->OnDismissed);
}

// LookOf reads the member, not the parameter, which has been moved from by then.
AreaCompletedNewAreaContext::AreaCompletedNewAreaContext(std::string text, std::function<void()> onDismissed)
    : Text(std::move(text)), OnDismissed(std::move(onDismissed)), TextObjectType(LookOf(Text)) {}

void AreaCompletedNewAreaPanel::SetContext(std::shared_ptr<AreaCompletedNewAreaContext> context) {
    _context = std::move(context);
    // Cleared first, so that a look without a node leaves no name from the previous context to
    // animate.
    _activeTextObject = {};
    for (const auto& [look, node] : _textObjects) {
        const bool isChosen = look == _context->TextObjectType;
        if (isChosen && look == TextObjectType::FreeText) {
            node->Get<FancyTextController>()->SetText(_context->Text);
        }
        if (isChosen) {
            _activeTextObject = node;
        }
        node->SetActive(isChosen);
    }
}

void AreaCompletedNewAreaPanel::OnEnable() {
    Tween::Fade(_overlay, 0, FADE_SECONDS).From(1.0f).OwnedBy(this);
    // With no node chosen the name's exit is left out, but the delay below still ends the step.
    if (_activeTextObject) {
        const Ref<CanvasGroup> group = _activeTextObject->Get<CanvasGroup>();
        Tween::Scale(group, NAME_EXIT_SCALE, FADE_SECONDS).From(1.0f).Delayed(NAME_EXIT_DELAY).OwnedBy(this);
        Tween::Fade(group, 0, FADE_SECONDS).From(1.0f).Delayed(NAME_EXIT_DELAY).OwnedBy(this);
    }
    Delay::For(this, NAME_SECONDS).OnComplete([this] { Notify(_context->OnDismissed); });
}

void AreaCompletedNewAreaPanel::OnDisable() {
    Tween::KillOwnedBy(this);
}

} // namespace kelmora
