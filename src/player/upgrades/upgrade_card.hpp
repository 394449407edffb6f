#pragma once

#include "engine/core/checked_ptr.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"
#include "player/progression/stats_type.hpp"

namespace kelmora {

class Button;
class FancyTextController;
class GreyscaleEffect;
class LayoutElement;

enum class UpgradeCardState {
    Default,
    /// A later landmark.
    Locked,
    Purchased,
    /// The next one to buy.
    InProgress,
};

struct UpgradeCardContext {
    UpgradeCardState CardState = UpgradeCardState::Default;
    /// The first card has no separator before it.
    bool IsFirstElement = false;
    /// Called after the purchase animation, with the input still locked.
    std::function<void(std::shared_ptr<UpgradeCardContext>)> OnUpgradeClicked;
    int UpgradeCost = 0;
    std::string UpgradeId;
    std::shared_ptr<Sprite> UpgradeSprite;
};

/// A landmark in the exploration bar. It explains why it can't be bought, or plays the purchase and hands the press on;
/// it never buys anything itself. Its template is `upgrades/card`, for a row that heeds preferred widths.
class UpgradeCard final : public Component, public IContextDependant<UpgradeCardContext> {
public:
    void SetContext(std::shared_ptr<UpgradeCardContext> context) override;
    void UpdateState(UpgradeCardState state);
    void UpdateCard() { UpdateCardState(); }
    float GetWidth() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool Is(UpgradeCardState state) const { return Ctx->CardState == state; }
    bool IsAffordable() const { return _newProgressBarValue >= 1; }
    float CardScale() const;

    void UpdateCardState();
    void ToggleBackground(UpgradeCardState state, bool affordable);
    void FollowCoins();
    void StopFollowingCoins();
    void OnCoinsUpdate(StatsChangeInfo info);
    void UpdateUpgradeProgress(int coins);
    void OnProgressShown();

    Task<> OnUpgradeButtonClicked();
    void ShowTooltip(std::string title, std::string description) const;
    void PlayPress();
    Tween PlayPurchase();
    void ShowAsBought();

    Ref<LayoutElement> _upgradeCardLayoutElement;
    Ref<Image> _upgradeImage;
    Ref<GreyscaleEffect> _imageGreyscale;
    Ref<Node> _blueOverlay;
    Ref<Node> _costContainer;
    Ref<FancyTextController> _upgradeCostText;
    Ref<Slider> _upgradeProgressBar;
    Ref<Image> _purchaseBeam;
    Ref<Image> _purchaseFireflies;
    Ref<Button> _upgradeButton;
    Ref<Node> _separator;
    Ref<RectTransform> _card;
    Ref<Image> _cardBackground;
    std::shared_ptr<Sprite> _defaultBackgroundSprite;
    std::shared_ptr<Sprite> _affordableBackgroundSprite;
    std::shared_ptr<Sprite> _purchasedBackgroundSprite;
    Ref<Node> _affordableParticles;
    Ref<Node> _purchasedCheckMark;
    float _defaultCardWidth = 112;

    CheckedPtr<UpgradeCardContext> Ctx;
    float _newProgressBarValue = 0;
    Tween _progressBarSequence;
    Tween _buttonPressSequence;
    Tween _purchaseSequence;
    KELMORA_COMPONENT(UpgradeCard, _upgradeCardLayoutElement, _upgradeImage, _imageGreyscale, _blueOverlay,
                      _costContainer, _upgradeCostText, _upgradeProgressBar, _purchaseBeam, _purchaseFireflies,
                      _upgradeButton, _separator, _card, _cardBackground, _defaultBackgroundSprite,
                      _affordableBackgroundSprite, _purchasedBackgroundSprite, _affordableParticles,
                      _purchasedCheckMark, _defaultCardWidth)
};

} // namespace kelmora
