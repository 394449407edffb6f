/*
 * Runs the profile popup from its opening to its result. Setting the context fills the texts, the
 * level and the avatar, and showing it adds the listeners and slides the content in. Edits stay in
 * the name label and the picked sprite until closing compares them with the context and hands the
 * differences to Close. SetEditing decides which button is live: the background one closes the
 * popup outside editing, and the save one ends editing. The tween handles are members so that one
 * motion can be killed before another moves the same panel.
 */
#include "player/profile/impl/user_profile_popup.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_field.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/platform.hpp"
#include "player/profile/impl/avatar_item.hpp"
#include "player/profile/impl/next_level_rewards.hpp"
#include "player/profile/impl/screen_name.hpp"

namespace kelmora {

namespace {

constexpr float ENTRY_HEIGHT = 400;
constexpr float EXIT_HEIGHT = 450;
constexpr float EDITOR_LIFT = 130;
constexpr float EDITOR_SECONDS = 0.3f;
constexpr float QUICK_SECONDS = 0.1f;
constexpr float AVATAR_SWAP_SCALE = 0.7f;
constexpr double INFO_TEXT_SECONDS = 2;

} // namespace

void UserProfilePopup::OnCreate() {
    // The resting heights are read before this class's tweens move the panels. The entry and
    // editor slides are worked out from them, so reading them in mid-motion would shift where the
    // panels come to rest.
    _playerContentY = _playerContent->AnchoredPosition().y;
    _editorContainerY = _editorContainer->AnchoredPosition().y;
}

void UserProfilePopup::OnContextSet(std::shared_ptr<UserProfilePopupContext> context) {
    // Both are cleared before the load below: a pick left from an earlier context would keep the
    // new avatar off the screen and could be reported as a change.
    _currentAvatarSprite = nullptr;
    _pickedAvatarSprite = nullptr;
    // Not awaited, so the texts and the level don't wait for the picture.
    SetAvatarSprite(context);
    _playerId->SetText("Player ID: " + context->UserId);
    _infoText->SetActive(false);
    _screenName->SetText(context->ScreenName);
    _screenNameInput->SetText(context->ScreenName);
    _screenNameInput->SetReadOnly(true);
    _editorContainer->SetActive(false);
    _editButton->SetInteractable(true);
    ShowLevel();
}

void UserProfilePopup::OnShow() {
    // This also hooks the background button to closing; without it a tap beside the panels would
    // do nothing until an edit had ended.
    SetEditing(false);
    _editButton->Clicked.Add(this, &UserProfilePopup::ShowEditor);
    _copyIdButton->Clicked.Add(this, &UserProfilePopup::OnCopyIdButtonClicked);
    for (const Ref<AvatarItem>& item : _avatarList) {
        item->AvatarClicked.Add(this, &UserProfilePopup::OnAvatarSelected);
    }
    // With a resting height of 100, the content starts at 500 and ends at 100.
    _slideDownSequence = Tween::AnchoredMoveY(_playerContent, _playerContentY, _animationDuration)
                             .From(_playerContentY + ENTRY_HEIGHT)
                             .Eased(_animationCurve);
}

Task<> UserProfilePopup::OnHide() {
    RemoveListeners();
    // The callbacks of these motions and of the timed call capture `this`, so none may be left to
    // run once the popup is hidden.
    for (const Tween& motion : {_slideDownSequence, _slideUpSequence, _exitSequence, _avatarSwap}) {
        motion.Kill();
    }
    _hideInfoText.Cancel();
    // A killed swap can leave the avatar small, and closing fades both groups to 0. Without these
    // resets the popup would come back that way if shown again.
    _avatar->GetNode().SetLocalScale(1);
    Group()->SetAlpha(1);
    _editContentGroup->SetAlpha(1);
    co_return;
}

void UserProfilePopup::OnCloseButtonClicked() {
    // Listeners go first, so that a second tap during the exit motion doesn't start another close.
    RemoveListeners();
    ClearCloseButtonListeners();
    const auto result = std::make_shared<UserProfilePopupResult>();
    // The label is compared, not the input field, so text that was typed but not saved is dropped.
    if (_screenName->Value() != Ctx->ScreenName) {
        result->NewScreenName = _screenName->Value();
    }
    // Picking the profile's own sprite again counts as no change. While that sprite hasn't loaded
    // it is null here, so a pick then counts as new.
    if (_pickedAvatarSprite && _pickedAvatarSprite != _currentAvatarSprite) {
        result->NewAvatar = _pickedAvatarSprite->Name();
    }
    _slideDownSequence.Kill();
    _slideUpSequence.Kill();
    // The result is handed over only when the motion completes. The move is relative, so it goes
    // on from wherever the killed slides left the content.
    _exitSequence =
        Sequence(this)
            .Append(
                Tween::AnchoredMoveY(_playerContent, EXIT_HEIGHT, _animationDuration).Relative().Eased(Ease::OutBack))
            .Join(Tween::Fade(Group(), 0, _animationDuration).Eased(Ease::Linear))
            .Join(Tween::Fade(_editContentGroup, 0, QUICK_SECONDS).Eased(Ease::Linear))
            .OnComplete([this, result] { Close(result); });
}

Task<> UserProfilePopup::SetAvatarSprite(std::shared_ptr<UserProfilePopupContext> context) {
    const std::shared_ptr<Sprite> sprite = co_await context->GetAvatarSpriteAsync();
    // The context may have been replaced during the wait, and a late picture must not land on the
    // new one.
    if (Ctx != context) {
        co_return;
    }
    _currentAvatarSprite = sprite;
    // A pick made before the load ended stays on screen; the profile's sprite is still stored
    // above for the comparison on closing.
    if (sprite && !_pickedAvatarSprite) {
        _avatar->SetSprite(sprite);
    }
}

void UserProfilePopup::ShowLevel() {
    const PlayerLevelInfo& current = *Ctx->CurrentLevel;
    const std::shared_ptr<PlayerLevelInfo> next = Ctx->NextLevel;
    const auto xp = static_cast<float>(Ctx->UserProgression->Value(StatsType::Xp));
    // The share of the way between the two levels: with levels at 100 and 300, an xp of 150 gives
    // 0.25. Without a next level the bar is full.
    const float fraction = next ? InverseLerp(static_cast<float>(current.Xp), static_cast<float>(next->Xp), xp) : 1;
    _levelNumber->SetText(fmt::format("Level {}", current.Level));
    _levelTitle->SetText(current.Title);
    // Cut, not rounded, so 0.999 shows as 99% and the full 100% waits for the next level.
    _levelPercentage->SetText(fmt::format("{}%", TruncateToInt(fraction * 100)));
    _levelSlider->SetValue(fraction);
    _nextLevelBox->SetActive(next != nullptr);
    if (next) {
        _nextLevelTitle->SetText("Next level: " + next->Title);
        _nextLevelRewards->SetContext(std::make_shared<NextLevelRewardsContext>(next->Rewards));
    }
}

void UserProfilePopup::OnCopyIdButtonClicked() {
    Platform::Get<IDesktop>()->SetClipboardText(Ctx->UserId);
    _infoText->SetActive(true);
    // Without this, a second copy within two seconds would have its text hidden early by the first
    // copy's timer.
    _hideInfoText.Cancel();
    _hideInfoText = CallAfter(INFO_TEXT_SECONDS, [this] { _infoText->SetActive(false); });
}

// Called from both closing and OnHide, so a hide that didn't start at the close button is covered
// too.
void UserProfilePopup::RemoveListeners() {
    for (const Ref<Button>& button : {_editButton, _backgroundButton, _copyIdButton, _saveButton}) {
        button->Clicked.RemoveAll(this);
    }
    for (const Ref<AvatarItem>& item : _avatarList) {
        item->AvatarClicked.RemoveAll(this);
    }
}

void UserProfilePopup::ShowEditor() {
    SetEditing(true);
    _editorContainer->SetActive(true);
    _slideDownSequence.Kill();
    _slideUpSequence.Kill();
    // Kept alive after it ends, because HideEditor plays this same sequence backwards. The
    // container is switched off only on reaching the start again, so it stays visible while it
    // slides back.
    _slideUpSequence = Sequence(this)
                           .Append(Tween::AnchoredMoveY(_playerContent, _playerContentY + EDITOR_LIFT, QUICK_SECONDS)
                                       .From(_playerContentY)
                                       .Eased(Ease::Linear))
                           .Join(Tween::AnchoredMoveY(_editorContainer, _editorContainerY + EDITOR_LIFT, EDITOR_SECONDS)
                                     .From(_editorContainerY)
                                     .Eased(Ease::OutBack))
                           .KeepAlive()
                           .OnRewind([this] { _editorContainer->SetActive(false); });
    MarkSelected(_avatar->GetSprite());
}

void UserProfilePopup::HideEditor() {
    SetEditing(false);
    _slideUpSequence.PlayBackwards();
}

/// While editing, a tap beside the panels does not close the popup.
void UserProfilePopup::SetEditing(bool isEditing) {
    _editButton->SetInteractable(!isEditing);
    _screenNameInput->SetReadOnly(!isEditing);
    // Both handlers are taken off first, so calling this twice with the same value never hooks one
    // up twice.
    _backgroundButton->Clicked.RemoveAll(this);
    _saveButton->Clicked.RemoveAll(this);
    if (isEditing) {
        _saveButton->Clicked.Add(this, &UserProfilePopup::SaveEdit);
    } else {
        _backgroundButton->Clicked.Add(this, &UserProfilePopup::OnCloseButtonClicked);
    }
}

void UserProfilePopup::SaveEdit() {
    HideEditor();
    const std::string typed = _screenNameInput->Value();
    // A name left as it was skips the cleaning, so a stored name with outer spaces or invisible
    // characters isn't reported as a change. A name that cleans down to nothing falls back to the
    // context's.
    const std::string name = typed == Ctx->ScreenName ? typed : SanitizeScreenName(typed, Ctx->ScreenName);
    _screenName->SetText(name);
    _screenNameInput->SetText(name);
}

void UserProfilePopup::OnAvatarSelected(std::shared_ptr<Sprite> sprite) {
    // Recorded before the animation, so closing in the middle of the swap still reports the pick.
    _pickedAvatarSprite = sprite;
    _avatarSwap.Kill();
    // The picture changes when the avatar is at its smallest, 0.7 of its size.
    _avatarSwap = Sequence(this)
                      .Append(Tween::Scale(_avatar, AVATAR_SWAP_SCALE, QUICK_SECONDS).Eased(Ease::Linear))
                      .AppendCallback([this, sprite] { _avatar->SetSprite(sprite); })
                      .Append(Tween::Scale(_avatar, 1.0f, QUICK_SECONDS).Eased(Ease::Linear));
    MarkSelected(sprite);
}

void UserProfilePopup::MarkSelected(const std::shared_ptr<Sprite>& sprite) {
    for (const Ref<AvatarItem>& item : _avatarList) {
        item->SetSelected(sprite);
    }
}

} // namespace kelmora
