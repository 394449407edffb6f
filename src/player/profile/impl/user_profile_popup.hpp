#pragma once

#include "engine/tween/tween.hpp"
#include "player/profile/user_profile_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class AvatarItem;
class NextLevelRewards;
class TextField;

/// The player's name, avatar and level, with an editor for the first two. What changed leaves in its result.
class UserProfilePopup final : public Popup<UserProfilePopupContext> {
    void OnCreate() override;
    void OnContextSet(std::shared_ptr<UserProfilePopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    Task<> SetAvatarSprite(std::shared_ptr<UserProfilePopupContext> context);
    void ShowLevel();
    void OnCopyIdButtonClicked();
    void RemoveListeners();

    void ShowEditor();
    void HideEditor();
    void SetEditing(bool isEditing);
    void SaveEdit();
    void OnAvatarSelected(std::shared_ptr<Sprite> sprite);
    void MarkSelected(const std::shared_ptr<Sprite>& sprite);

    Ref<Button> _backgroundButton;
    Ref<RectTransform> _playerContent;
    AnimationCurve _animationCurve;
    float _animationDuration = 0.3f;
    Ref<Image> _avatar;
    Ref<Text> _screenName;
    Ref<Button> _editButton;
    Ref<Text> _levelNumber;
    Ref<Text> _levelTitle;
    Ref<Text> _levelPercentage;
    Ref<Slider> _levelSlider;
    Ref<Text> _nextLevelTitle;
    Ref<Node> _nextLevelBox;
    Ref<NextLevelRewards> _nextLevelRewards;
    Ref<Text> _playerId;
    Ref<Button> _copyIdButton;
    Ref<Node> _infoText;
    Ref<RectTransform> _editorContainer;
    Ref<CanvasGroup> _editContentGroup;
    Ref<TextField> _screenNameInput;
    std::vector<Ref<AvatarItem>> _avatarList;
    Ref<Button> _saveButton;

    /// The heights at which the template puts the two panels.
    float _playerContentY = 0;
    float _editorContainerY = 0;
    Tween _slideDownSequence;
    Tween _slideUpSequence;
    Tween _exitSequence;
    Tween _avatarSwap;
    TimedCall _hideInfoText;
    /// The profile's own, once it has loaded, and the one that the player picked, if any.
    std::shared_ptr<Sprite> _currentAvatarSprite;
    std::shared_ptr<Sprite> _pickedAvatarSprite;
    KELMORA_COMPONENT(UserProfilePopup, _backgroundButton, _playerContent, _animationCurve, _animationDuration, _avatar,
                      _screenName, _editButton, _levelNumber, _levelTitle, _levelPercentage, _levelSlider,
                      _nextLevelTitle, _nextLevelBox, _nextLevelRewards, _playerId, _copyIdButton, _infoText,
                      _editorContainer, _editContentGroup, _screenNameInput, _avatarList, _saveButton)
};

} // namespace kelmora
