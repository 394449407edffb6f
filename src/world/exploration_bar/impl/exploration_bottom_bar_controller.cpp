/*
 * Fills a bar with one card for each landmark of the played area, and scrolls to the one that can
 * be bought next. Refresh rebuilds everything from the progression record, while UpdateCards and
 * UpdateProgression only change the cards that stand and the progress bar. Fitting and scrolling
 * need cards that are laid out, so they wait for the end of the frame in which the bar is enabled.
 * A click on the next card buys it when the interaction limiter agrees; otherwise the bar is
 * rebuilt and the input and HUD are brought back.
 */
#include "world/exploration_bar/impl/exploration_bottom_bar_controller.hpp"

#include "engine/graphics/sprite.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "frame/core/interaction_limiter.hpp"
#include "frame/events/events.hpp"
#include "frame/motion/delay.hpp"
#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "world/areas/area_service.hpp"

#include <numeric>
#include <span>

namespace kelmora {

namespace {

constexpr float PROGRESS_SECONDS = 0.25f;
constexpr float SCROLL_SECONDS = 0.4f;
constexpr float SCROLL_DELAY = 0.2f;
/// A HUD bar can't be called back while it is still sliding out.
constexpr float HUD_RETURN_DELAY = 0.8f;

std::shared_ptr<Area> AreaOf(const UserProgression& record) {
    return Services::Get<IAreaService>()->Get(record.AreaInfo.Id);
}

// The order of the area's list decides which card is next. With A, B and C listed and only A
// bought, A is Purchased, B is InProgress and C is Locked. Once all are bought there is no next
// one.
UpgradeCardState GetCardState(const std::string& upgradeId, const Area& area, const UserProgression& record) {
    const auto isBought = [&](const std::string& id) {
        return std::ranges::count(record.AreaInfo.UnlockedUpgrades, id) > 0;
    };
    if (isBought(upgradeId)) {
        return UpgradeCardState::Purchased;
    }
    const auto next = std::ranges::find_if_not(area.Upgrades, isBought, &Upgrade::Id);
    const bool isNext = next != area.Upgrades.end() && (*next)->Id == upgradeId;
    return isNext ? UpgradeCardState::InProgress : UpgradeCardState::Locked;
}

} // namespace

void ExplorationBottomBarController::Refresh() {
    _cardsScroll->SetNormalizedPosition(0);
    ClearUpgrades();

    const auto record = Services::Get<IProgressionService>()->Get();
    const auto area = AreaOf(Require(record));
    SetupUpgrades(Require(area), *record);
    SetAreaTitle(area->Name);
    UpdateCards(*record);
    UpdateProgression(static_cast<int>(record->AreaInfo.UnlockedUpgrades.size()),
                      static_cast<int>(area->Upgrades.size()));
}

void ExplorationBottomBarController::UpdateCards(const UserProgression& record) {
    const auto area = AreaOf(record);
    for (const Card& card : _upgradeCards) {
        card.View->UpdateState(GetCardState(card.Context->UpgradeId, Require(area), record));
    }
}

void ExplorationBottomBarController::UpdateProgression(int current, int max) {
    // An area without upgrades shows an empty bar instead of dividing by zero; 3 of 12 gives 0.25.
    const float share = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0;
    Tween::SliderValue(_areaProgressBar, share, PROGRESS_SECONDS);
}

void ExplorationBottomBarController::OnEnable() {
    _closeButton->Clicked.Add(this, &ExplorationBottomBarController::OnCloseButtonClicked);
    // `_scrolling` holds first this wait and then the tween that ScrollToUnlockedCard starts, so
    // OnDisable stops whichever is under way.
    _scrolling = Delay::UntilEndOfFrame(this).OnComplete([this] { ScrollToUnlockedCard(); });
}

void ExplorationBottomBarController::OnDisable() {
    _closeButton->Clicked.RemoveAll(this);
    _scrolling.Kill();
}

void ExplorationBottomBarController::ClearUpgrades() {
    // They live to the end of the frame, and must take no room in the row meanwhile.
    for (const Ref<Node>& card : _cardsContainer->Children()) {
        card->SetActive(false);
        card->Destroy();
    }
    _upgradeCards.clear();
}

// Needs `_upgradeCards` to be empty, as the first landmark is recognised by that. Cards are added
// in the area's order, and the fit relies on the front one being the first in the row.
void ExplorationBottomBarController::SetupUpgrades(const Area& currentArea, const UserProgression& record) {
    for (const auto& landmark : currentArea.Upgrades) {
        const auto picture = Services::Get<IUpgradeService>()->GetUpgradeCardSpriteResource(landmark->Id);
        const auto context = std::make_shared<UpgradeCardContext>(UpgradeCardContext{
            .CardState = GetCardState(landmark->Id, currentArea, record),
            .IsFirstElement = _upgradeCards.empty(),
            .OnUpgradeClicked = [bar = Ref(this)](auto card) { bar->OnUpgradeCardClicked(*card); },
            .UpgradeCost = landmark->Cost,
            .UpgradeId = landmark->Id,
            .UpgradeSprite = picture ? picture : _upgradePlaceholder,
        });
        const auto card = _upgradeCardTemplate->Instantiate<UpgradeCard>(_cardsContainer);
        // Each card is drawn beneath the one before it; the row lays its children out backwards.
        card->GetNode().SetAsFirstSibling();
        card->SetContext(context);
        _upgradeCards.push_back({card, context});
    }
}

void ExplorationBottomBarController::SetAreaTitle(const std::string& title) {
    _cityNameText->SetText(title);
    // Rebuilt at once, so that the plaque is laid out for the new title without waiting for a
    // later layout pass.
    Layout::RebuildNow(_plaqueRect->GetNode());
}

// Narrows the viewport until no run of cards is cut off. With a lead of 20, cards of 200, 200, 240
// and 200 and a room of 700, all four need 860; the widest three need 20 + 640 = 660, which fits.
// Content that fits from the start keeps its full width.
void ExplorationBottomBarController::FitViewportToWholeCards() {
    Layout::RebuildNow(*_cardsContainer);
    if (_upgradeCards.empty()) {
        return;
    }
    std::vector<float> widths;
    for (const Card& card : _upgradeCards) {
        widths.push_back(card.View->GetWidth());
    }
    const UpgradeCard& first = *_upgradeCards.front().View;
    // The gap before the first card: one of width 200 with its middle at 120 starts at 20.
    const float lead = first.GetNode().LocalPosition().x - first.GetWidth() / 2;
    const float room = _cardsScroll->GetRect().Size().x;
    float width = _cardsScroll->Content().SizeDelta().x;
    // The widest run of cards holds the next one to buy, which the row shows once it has scrolled.
    for (size_t count = widths.size(); count > 0 && width > room; --count) {
        float widest = 0;
        for (size_t start = 0; start + count <= widths.size(); ++start) {
            const auto run = std::span(widths).subspan(start, count);
            widest = std::max(widest, std::accumulate(run.begin(), run.end(), 0.0f));
        }
        width = lead + widest;
    }
    RectTransform& viewport = _cardsScroll->Viewport();
    viewport.SetAnchors({0.5f, 0}, {0.5f, 1});
    // The minimum matters when even a single card is wider than the room, since the loop then ends
    // with a width that is still too large.
    viewport.SetSizeDelta({std::min(width, room), 0});
    viewport.SetAnchoredPosition({0, 0});
}

void ExplorationBottomBarController::ScrollToUnlockedCard() {
    FitViewportToWholeCards();
    const auto isNext = [](const Card& card) { return card.Context->CardState == UpgradeCardState::InProgress; };
    const auto next = std::ranges::find_if(_upgradeCards, isNext);
    if (next == _upgradeCards.end()) {
        return;
    }
    const float contentWidth = _cardsScroll->Content().SizeDelta().x;
    const float viewportWidth = _cardsScroll->Viewport().Size().x;
    // The right edge of the card, as positions are taken for the middle of a card in the fit too.
    const float centre = next->View->GetNode().LocalPosition().x + next->View->GetWidth() / 2;
    // With a viewport of 660 and content of 860, a right edge at 860 gives 200 / 200 = 1, the far
    // end. A card that ends within the first 660 leaves the scroll at 0.
    const float target = centre > viewportWidth ? (centre - viewportWidth) / (contentWidth - viewportWidth) : 0;
    _scrolling = Tween::Scroll(_cardsScroll, target, SCROLL_SECONDS).Eased(Ease::InOutQuad).Delayed(SCROLL_DELAY);
}

void ExplorationBottomBarController::OnUpgradeCardClicked(const UpgradeCardContext& card) {
    const bool isAdmitted = Services::Get<IInteractionLimiter>()->TryInteract();
    // Only the next landmark can be bought; a click on another card ends here and leaves the input
    // lock and the HUD alone.
    if (card.CardState != UpgradeCardState::InProgress) {
        return;
    }
    if (isAdmitted) {
        Services::Get<IUpgradeService>()->AcquireUpgradeWithId(card.UpgradeId);
        return;
    }
    // The card has locked the input and sent the HUD away for a purchase that won't take place.
    Delay::For(this, HUD_RETURN_DELAY).OnComplete([this] {
        // Comes before the unlock, so that input returns to cards that are already rebuilt.
        Refresh();
        Events::ToggleInputLock.Raise(false);
        Events::ShowUI.Raise();
    });
}

void ExplorationBottomBarController::OnCloseButtonClicked() {
    if (Services::Get<IInteractionLimiter>()->TryInteract()) {
        Events::Board::ShowBoardHud.Raise();
    }
}

} // namespace kelmora
