/*
 * Declares a HUD component that keeps two shares of the next landmark's cost, the one the bar came
 * from and the one it is heading for. Its owner calls `Initialize` to subscribe and `CleanUp` to
 * unsubscribe, while the enable and disable hooks only deal with the running animations.
 */
#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "player/progression/progression_service.hpp"

namespace kelmora {

class ParticleSystem;

/// Shows the next landmark to buy, with the coins held against its cost. It turns green when they suffice, and its dot
/// counts the landmarks that they buy in a row.
class UpgradeButton final : public Component {
public:
    void Initialize();
    void CleanUp();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnProgressionChange(StatsChangeInfo info);
    void UpdateNotificationDot(int affordableCount);

    void ResetVisualState();
    void ShowAffordable(bool isAffordable);
    void CreateProgressBarSequence();
    void OnBarArrived();
    void EnsureBarFilledSequence();
    void PlaySmallPushScale();
    void PlayBigPushScale();
    void Punch(float amount, float seconds, int vibrato);

    Ref<Image> _explorationGlow;
    Ref<ParticleSystem> _glowParticles;
    Ref<Image> _buttonBackground;
    std::shared_ptr<Sprite> _blueBackgroundSprite;
    std::shared_ptr<Sprite> _greenBackgroundSprite;
    Ref<RectTransform> _explorationFrame;
    Ref<Image> _upgradeImage;
    Ref<Node> _exploringNotificationDot;
    Ref<Text> _notificationDotText;
    std::shared_ptr<Sprite> _upgradeFallbackIcon;
    Ref<Slider> _upgradeProgressBar;
    // The flash. It is empty until a bar first crosses between full and not full, and is then
    // reused.
    Tween _barFilledSequence;
    Tween _progressBarSequence;
    Tween _punch;
    // The bar's value at the last `Refresh`, not the share that was aimed at before.
    float _prevProgressBarValue = 0;
    // The share that the bar slides to. It also decides the colours, which are green from 1 on.
    float _newProgressBarValue = 0;
    KELMORA_COMPONENT(UpgradeButton, _explorationGlow, _glowParticles, _buttonBackground, _blueBackgroundSprite,
                      _greenBackgroundSprite, _explorationFrame, _upgradeImage, _exploringNotificationDot,
                      _notificationDotText, _upgradeFallbackIcon, _upgradeProgressBar)
};

} // namespace kelmora
