#pragma once

#include "board/view/exploration_bar.hpp"
#include "engine/scene/template.hpp"
#include "player/upgrades/upgrade_card.hpp"

namespace kelmora {

class UserProgression;
struct Area;

/// The bar asks the services for all that it shows.
struct ExplorationBarContext {};

/// The row of the current area's landmarks, in which the next one is bought. Every refresh makes its cards anew. Its
/// template is `areas/exploration_bar`.
class ExplorationBottomBarController final : public Component, public IExplorationBar {
public:
    void Refresh() override;
    /// Changes the cards' states in place.
    void UpdateCards(const UserProgression& record);
    void UpdateProgression(int current, int max);

private:
    struct Card {
        Ref<UpgradeCard> View;
        std::shared_ptr<UpgradeCardContext> Context;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ClearUpgrades();
    void SetupUpgrades(const Area& currentArea, const UserProgression& record);
    void SetAreaTitle(const std::string& title);
    /// Narrows the row's window to as many whole cards as fit, however they lie, so that the row at rest ends on
    /// whole cards and an arrow at an end shows where more follow.
    void FitViewportToWholeCards();
    void ScrollToUnlockedCard();
    void OnUpgradeCardClicked(const UpgradeCardContext& card);
    void OnCloseButtonClicked();

    Ref<Node> _cardsContainer;
    Ref<ScrollView> _cardsScroll;
    std::shared_ptr<Template> _upgradeCardTemplate;
    Ref<RectTransform> _plaqueRect;
    Ref<Text> _cityNameText;
    Ref<Slider> _areaProgressBar;
    Ref<Button> _closeButton;
    std::shared_ptr<Sprite> _upgradePlaceholder;

    /// In the order in which they are bought.
    std::vector<Card> _upgradeCards;
    Tween _scrolling;
    KELMORA_COMPONENT(ExplorationBottomBarController, _cardsContainer, _cardsScroll, _upgradeCardTemplate, _plaqueRect,
                      _cityNameText, _areaProgressBar, _closeButton, _upgradePlaceholder)
};

} // namespace kelmora
