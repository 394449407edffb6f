/*
 * Plays the player's final place as a chain of timed steps. Setting the context resets the view
 * and picks the score row, activation animates the avatar, the end of that reveals the prize or
 * the sad text, and a delay later a press may close the popup. `_isWin` is settled with the
 * context and steers the later steps, so the context has to be set before the popup is activated.
 */
#include "world/globetrotter/impl/globetrotter_finished_popup.hpp"

#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "frame/motion/delay.hpp"

namespace kelmora {

namespace {

constexpr int WINNING_PLACES = 3;
constexpr float AVATAR_SECONDS = 0.5f;
constexpr float RISE_DELAY = 1.25f;
constexpr Vec3 RISEN_POSITION{0, 200, 0};
constexpr float RISEN_SCALE = 0.75f;
constexpr float BADGE_SECONDS = 0.333f;
constexpr float CONTINUE_DELAY = 1;

} // namespace

void GlobetrotterFinishedPopup::OnLoaded() {
    Popup::OnLoaded();
    // The authored values are kept because the rise moves the avatar and a lost race overwrites
    // the prompt with "Back"; later showings restore both from here.
    _avatarStartPosition = _avatarContainer->LocalPosition();
    _winPrompt = _continueText->Value();
}

void GlobetrotterFinishedPopup::Update() {
    if (_canContinue && Input::WasPointerPressed()) {
        // Cleared before closing, so that a second press cannot ask for another close.
        _canContinue = false;
        Close(nullptr);
    }
}

void GlobetrotterFinishedPopup::OnContextSet(std::shared_ptr<GlobetrotterFinishedPopupContext> context) {
    ResetPresentation();
    _isWin = context->PlacementIndex >= 0 && context->PlacementIndex < WINNING_PLACES;
    _amazingImage->SetActive(_isWin);
    // With four rows, index 1 takes row 1, while 7 and -1 both take row 3, the last. `at` throws
    // when a winning place has no row.
    const Ref<ScoreRow>& row = _scoreRows.at(_isWin ? context->PlacementIndex : _scoreRows.size() - 1);
    row->SetContext(context->ScoreRowContext);
    row->SetActive(true);
}

void GlobetrotterFinishedPopup::ResetPresentation() {
    _canContinue = false;
    _continueText->SetActive(false);
    _sadText->SetActive(false);
    _rewardsContainer->SetActive(false);
    // Undoes the rise of an earlier showing. The scale needs no reset, as the entry tween starts
    // it from 0.
    _avatarContainer->SetLocalPosition(_avatarStartPosition);
    for (const Ref<ScoreRow>& row : _scoreRows) {
        row->SetActive(false);
    }
}

void GlobetrotterFinishedPopup::PresentPlace() {
    // The avatar grows until 0.5 s, rests until 1.25 s, then rises and shrinks at once until 1.75
    // s, when the outcome follows. The badge ends at 0.333 s and so does not lengthen the
    // sequence.
    const Sequence sequence =
        Sequence(this)
            .Append(Tween::Scale(_avatarContainer, 1.0f, AVATAR_SECONDS).From(0.0f).Eased(Ease::OutBack))
            .Insert(RISE_DELAY, Tween::LocalMove(_avatarContainer, RISEN_POSITION, AVATAR_SECONDS).Eased(Ease::OutBack))
            .Insert(RISE_DELAY, Tween::Scale(_avatarContainer, RISEN_SCALE, AVATAR_SECONDS).Eased(Ease::OutBack));
    if (_isWin) {
        sequence.Insert(0, Tween::Scale(_amazingImage, 1.0f, BADGE_SECONDS).From(0.0f));
    }
    sequence.OnComplete([this] { PresentOutcome(); });
}

void GlobetrotterFinishedPopup::PresentOutcome() {
    if (_isWin) {
        const RewardsList shown = Ctx->Rewards.AllItemsExcept(RewardType::MaxTicketsUpdated);
        const auto rewards = std::make_shared<RewardContainerContext>(shown, Axis::Horizontal);
        _rewardsContainer->SetActive(true);
        _rewardsContainer->SetContext(rewards);
        // Raised after SetContext, as the container gets to know this signal only through the
        // context.
        rewards->RequestAppearance.Raise(true);
    } else {
        _sadText->SetActive(true);
    }
    Delay::For(this, CONTINUE_DELAY).OnComplete([this] { AllowContinue(); });
}

void GlobetrotterFinishedPopup::AllowContinue() {
    _canContinue = true;
    _continueText->SetText(_isWin ? _winPrompt : "Back");
    _continueText->SetActive(true);
}

} // namespace kelmora
