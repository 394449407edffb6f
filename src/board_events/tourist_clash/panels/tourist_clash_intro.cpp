/*
 * Plays the contest's opening: the sign rises and flickers on, the chest pops in, then the info
 * box, and a multiplier doubles the shown amount. Once that sequence has ended, taps walk through
 * the steps until the text runs out, which saves the intro as seen and raises IntroFinished. A
 * player who has seen it starts at the last step, without the info box and with the larger button.
 * SetContext must come before enabling, since it sets the tap index to zero and OnEnable may then
 * move it forward.
 */
#include "board_events/tourist_clash/panels/tourist_clash_intro.hpp"

#include "board/service/saved_stats.hpp"
#include "board_events/tourist_clash/panels/pop_in.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

namespace {

constexpr int INTRO_SEEN = 1;
constexpr float START_DELAY = 0.2f;
/// How long the sign stays dark, lit, dark, lit and dark before it burns for good.
constexpr std::array FLICKER_SECONDS{0.5f, 0.1f, 0.05f, 0.1f, 0.2f};
/// Makes room for the chest.
constexpr float LOGO_LIFT = 200;
constexpr float STICKER_START_SCALE = 3;
constexpr float AMOUNT_SWELL_SCALE = 1.5f;
/// In widths of the text.
constexpr float INFO_TEXT_TRAVEL = 1.5f;

// Wraps the text in a colour tag with two hex digits for each channel, which must lie within 0 to
// 1. A channel of 0.5 gives 127.5, is rounded to 128 and is written as 80.
std::string Colored(std::string_view text, Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.R), byte(color.G), byte(color.B), text);
}

} // namespace

void TouristClashIntro::SetContext(std::shared_ptr<TouristClashIntroContext> context) {
    _context = std::move(context);
    // With a multiplier the pot starts at half, and PlayStickerStep brings in the whole: 1000 is
    // first shown as 500. The whole is not computed by doubling, so an odd pot still ends exact.
    ShowAmount(_context->HasMultiplier ? _context->CommunityChestAmount / 2 : _context->CommunityChestAmount);
    _tapIndex = 0;
    ProcessStep(0);
}

// Shows the given step, or ends the intro when there is no text for it. Step 0 is written straight
// into the box, as there is no earlier text to slide out; later steps are swapped in by the info
// box animation, which reads _nextText.
void TouristClashIntro::ProcessStep(int step) {
    _nextText = InfoTextOf(step);
    if (_nextText.empty()) {
        // Saved only at the end, so an intro left early tells the rules again next time.
        SavedStats::Set(StatsType::TouristClashOnboarding, INTRO_SEEN);
        _context->IntroFinished.Raise();
    } else if (step == 0) {
        _infoText->SetText(_nextText);
    } else {
        _infoBoxAnimation.Restart();
    }
    for (int index = 0; index < StepCount(); ++index) {
        _infoSteps[index]->SetActive(index == step);
    }
}

void TouristClashIntro::OnCreate() {
    // Remembered before any animation moves the logo, as both the rise and the lift are measured
    // from it.
    _logoPlace = _logo->LocalPosition();
    const Sequence intro(this);
    intro.AppendInterval(START_DELAY).Append(Tween::Fade(_background, 1, _backgroundFadeInDuration).From(0.0f));
    AppendLogoEntry(intro);
    AppendChestEntry(intro);
    intro.Append(PopIn(_infoBox, _infoBoxSlideInDuration)).AppendCallback([this] { PlayStickerStep(); });
    _introAnimation = intro.KeepAlive().Pause();
}

void TouristClashIntro::OnEnable() {
    const bool wasSeen = SavedStats::Value(StatsType::TouristClashOnboarding) == INTRO_SEEN;
    if (wasSeen) {
        // One tap is then enough to finish: with three steps the index goes from 2 to 3, which has
        // no text.
        _tapIndex = StepCount() - 1;
    }
    HideProps();
    // The sticker animation may have been killed while the amount was swollen.
    _amountText->GetNode().SetLocalScale(1);
    _infoBox->SetActive(!wasSeen);
    _tapToContinueText->SetActive(!wasSeen);
    _startButton->SetActive(false);
    _largerStartButton->SetActive(false);
    _currentStartButton = wasSeen ? _largerStartButton : _startButton;

    BuildInfoBoxAnimation(wasSeen ? _largerStartButtonDelay : _startButtonDelay);
    _introAnimation.Restart();
}

void TouristClashIntro::OnDisable() {
    _introAnimation.Pause();
    _infoBoxAnimation.Pause();
    // This one is made anew in PlayStickerStep, so it is not kept for a restart as the intro is.
    _stickerAnimation.Kill();
    HideProps();
}

void TouristClashIntro::Update() {
    // Taps during the opening are ignored. The index is raised before use, so with three steps the
    // taps process steps 1, 2 and 3, and the bound then stops a second finish.
    if (_tapIndex < StepCount() && !_introAnimation.IsPlaying() && Input::WasPointerPressed()) {
        ProcessStep(++_tapIndex);
    }
}

void TouristClashIntro::AppendLogoEntry(const Sequence& intro) {
    const auto raise = [this](float progress) { RaiseLogo(progress); };
    intro.AppendCallback([this] { _logo->SetActive(true); })
        .Append(Tween::Value(this, 0.0f, 1.0f, _logoSlideUpDuration, raise).Eased(_logoSlideUpCurve));
    // Each pause ends by toggling the glow. It starts dark thanks to HideProps, so the number of
    // pauses must be odd for the sign to end lit.
    for (const float seconds : FLICKER_SECONDS) {
        intro.AppendInterval(seconds).AppendCallback([this] { _logoGlow->SetActive(!_logoGlow->ActiveSelf()); });
    }
    intro.AppendInterval(_postLightUpDelay);
}

void TouristClashIntro::AppendChestEntry(const Sequence& intro) {
    AppendPopIn(intro, _chest, _chestScaleUpDuration);
    // Joined to the chest's pop-in, so the logo makes way while the chest grows.
    intro.Join(Tween::LocalMoveY(_logo, _logoPlace.y + LOGO_LIFT, _chestScaleUpDuration)
                   .From(_logoPlace.y)
                   .Eased(Ease::OutBack));
}

// From the bottom edge of the screen, whatever its size is by now.
void TouristClashIntro::RaiseLogo(float progress) {
    // At progress 0 the logo is at the bottom and at 1 in its place; from -900 to 100, half way is
    // -400. A curve that goes past 1 carries it beyond its place for a moment.
    const float bottom = _logo->Parent()->InverseTransformPoint(Vec3(0)).y;
    _logo->SetLocalPosition({_logoPlace.x, std::lerp(bottom, _logoPlace.y, progress), 0});
}

// Runs as a callback of the intro, because that sequence is built before a context exists. The
// amount is changed at the peak of its swelling, held for a beat and then shrunk back.
void TouristClashIntro::PlayStickerStep() {
    _multiplierSticker->SetActive(_context->HasMultiplier);
    if (!_context->HasMultiplier) {
        return;
    }
    const float beat = _stickerScaleDownDuration;
    _stickerAnimation =
        Sequence(this)
            .Append(Tween::Scale(_multiplierSticker, 1.0f, beat).From(STICKER_START_SCALE).Eased(Ease::OutBack))
            .Append(Tween::Scale(_amountText, AMOUNT_SWELL_SCALE, beat))
            .AppendCallback([this] { ShowAmount(_context->CommunityChestAmount); })
            .AppendInterval(beat)
            .Append(Tween::Scale(_amountText, 1.0f, beat).Eased(Ease::OutBack));
}

// Made anew for each showing, as the delay differs and the text's width is measured here. It also
// starts at once: for a returning player this first run is what brings up the larger button, while
// on a first showing it slides the opening text out and back in.
void TouristClashIntro::BuildInfoBoxAnimation(float startButtonDelay) {
    // A text 400 wide travels 600 to each side, and its words are changed while it is out there.
    const float offstage = INFO_TEXT_TRAVEL * _infoText->GetRect().Size().x;
    _infoBoxAnimation.Kill();
    _infoBoxAnimation =
        Sequence(this)
            .Append(Tween::LocalMoveX(_infoText, -offstage, _infoTextSlideOutDuration).From(0.0f).Eased(Ease::InBack))
            .AppendCallback([this] { _infoText->SetText(_nextText); })
            .Append(Tween::LocalMoveX(_infoText, 0, _infoTextSlideInDuration).From(offstage).Eased(Ease::OutBack))
            .Join(Tween::Delay(this, startButtonDelay))
            .AppendCallback([this] { ShowStartButtonAtLastStep(); })
            .KeepAlive()
            .Restart();
}

void TouristClashIntro::ShowStartButtonAtLastStep() {
    // Checked when the animation ends, so the earlier steps pass through here without showing a
    // button.
    if (_tapIndex + 1 == StepCount()) {
        _tapToContinueText->SetActive(false);
        _currentStartButton->SetActive(true);
        PopIn(_currentStartButton, _startButtonSwitchDuration);
    }
}

void TouristClashIntro::HideProps() {
    for (const Ref<Node>& prop : {_logo, _logoGlow, _chest, _multiplierSticker}) {
        prop->SetActive(false);
    }
}

void TouristClashIntro::ShowAmount(int amount) {
    _amountText->SetText(IntExtensions::ToMoneyPresentation(amount));
}

// Empty past the last step.
std::string TouristClashIntro::InfoTextOf(int step) const {
    const auto highlighted = [this](std::string_view text) { return Colored(text, _textHighlightColor); };
    // The number of texts must match the nodes in _infoSteps. With only two nodes the taps would
    // stop at step 2, and the empty text that ends the intro would never be reached.
    switch (step) {
    case 0: return "20 " + highlighted("Players");
    case 1: return "5 " + highlighted("Questions");
    case 2: return highlighted("Winners") + " share " + highlighted("the prize!");
    default: return {};
    }
}

} // namespace kelmora
