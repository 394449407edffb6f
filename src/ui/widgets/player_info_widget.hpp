#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "player/progression/stats_type.hpp"

namespace kelmora {

struct IxUserProfile;
struct UserProfilePopupResult;

/// The player's avatar, level and progress; a tap opens the profile.
///
/// It is also where experience becomes a level. A rise is stored at once in the record, with the count of rises still
/// to be paid, and is celebrated and paid once the landmark's animation has finished and no other popup is open; of
/// several widgets, the first to get there does it. Rises that a quit left unpaid are celebrated at the next start.
class PlayerInfoWidget final : public Component {
public:
    /// May be called again: it subscribes only once.
    void Initialise();

private:
    void OnEnable() override { _button->SetInteractable(true); }
    void OnDisable() override { _button->SetInteractable(false); }

    void OnStatsChanged(StatsChangeInfo info);
    void StoreLevelOf(int xp);
    void LevelUp();
    /// One rise at a time, and only over no other popup.
    void CelebrateNextLevel();
    Task<> CelebrateOncePopupsAreGone();

    void OnClick();
    void OnProfilePopupClosed(std::shared_ptr<UserProfilePopupResult> result);

    Task<> UpdateAvatar(std::shared_ptr<IxUserProfile> profile);
    void UpdateLevelVisuals();
    void UpdateLevelText();
    void AnimateLevel();

    Ref<Image> _avatar;
    Ref<Button> _button;
    Ref<Text> _levelText;
    Ref<Slider> _levelSlider;
    Tween _fillTween;
    /// One wait at a time for the popups on screen to go, however many rises come meanwhile.
    bool _isWaitingForPopups = false;
    std::string _wantedAvatar;
    KELMORA_COMPONENT(PlayerInfoWidget, _avatar, _button, _levelText, _levelSlider)
};

} // namespace kelmora
