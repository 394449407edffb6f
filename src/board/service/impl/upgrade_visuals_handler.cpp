/*
 * Shows a board's landmarks and plays the sequence that follows a purchase. Show places all
 * landmarks hidden and activates those already bought, so a purchase only has to reveal one that
 * stands ready. The sequence runs from OnUpgradePurchased over Reveal and OnUpgradeShown to
 * CompletePurchase, linked by delays that belong to this handler and by the landmark's own signal.
 * It ends by raising UpgradeAnimationFinished; for the first landmark this waits until its
 * introduction popup closes. Show must have run first, as it supplies the registry and listens for
 * purchases.
 */
#include "board/service/impl/upgrade_visuals_handler.hpp"

#include "board/landmarks/landmark_info_popup_context.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/registries/board_registries.hpp"
#include "board/service/current_board.hpp"
#include "board/service/impl/current_area.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "player/upgrades/upgrade_controller.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

constexpr std::string_view FIRST_LANDMARK_ID = "0_0";
constexpr float REVEAL_DELAY = 1;
constexpr float PAUSE_AFTER_BONUS = 1.5f;
constexpr float PAUSE_WITHOUT_BONUS = 0.3f;

void LogUnknown(const std::string& upgradeId) {
    Logger().Error("Unknown upgrade id: {}", upgradeId);
}

/// Null when the catalogue does not know the landmark. The picture is missing until it has been downloaded.
std::shared_ptr<LandmarkInfoPopupContext> InfoAbout(const UpgradeController& landmark) {
    const auto upgrade = FindInCurrentArea(landmark.Id);
    if (!upgrade) {
        LogUnknown(landmark.Id);
        return nullptr;
    }
    const auto info = std::make_shared<LandmarkInfoPopupContext>();
    info->Upgrade = upgrade;
    info->UpgradeImage = upgrade->Image ? std::make_shared<Sprite>(upgrade->Image) : nullptr;
    return info;
}

} // namespace

void UpgradeVisualsHandler::Show(std::shared_ptr<BoardUpgradesRegistry> registry) {
    _registry = std::move(registry);
    // Also takes off the purchase handler that is added below, so calling Show again does not make
    // one purchase run the sequence twice.
    CleanupPreviousState();
    if (!_container) {
        _container = Node::Create("Board Upgrades");
    }
    for (const UpgradeState& state : _context->Upgrades) {
        _upgrades.push_back(Place(state));
    }
    const std::vector<std::string> bought = SavedStats::Record()->AreaInfo.UnlockedUpgrades;
    for (const Ref<UpgradeController>& landmark : _upgrades) {
        // A landmark counts as bought when its id is in the saved record; the others stay placed
        // but inactive until they are revealed.
        landmark->SetActive(std::ranges::count(bought, landmark->UpgradeId()) > 0);
    }
    Events::Board::UpgradePurchased.Add(this, &UpgradeVisualsHandler::OnUpgradePurchased);
}

void UpgradeVisualsHandler::ShowCelebrations(bool state) {
    if (!state) {
        // The list is emptied by the exchange, so a second call with false finds nothing to
        // destroy.
        for (const Ref<Node>& effect : std::exchange(_celebrationInstances, {})) {
            if (effect) {
                effect->Destroy();
            }
        }
        return;
    }
    const auto board = CurrentBoard();
    const auto celebration = board->LoadAsset(BoardAssetType::AreaCompletedCelebrations);
    for (const Ref<UpgradeController>& landmark : _upgrades) {
        // Each effect becomes a child of its landmark's node, so it also goes when the container's
        // children are destroyed.
        _celebrationInstances.push_back(Require(celebration).Instantiate(&landmark->GetNode()));
    }
    board->Camera()->Shake(IMPACT_SHAKE_SECONDS, IMPACT_SHAKE_STRENGTH);
}

void UpgradeVisualsHandler::CleanupPreviousState() {
    Events::Board::UpgradePurchased.RemoveAll(this);
    // Stops a reveal or a completion that is still waiting in a delay, which would otherwise run
    // after its landmark is gone.
    Tween::KillOwnedBy(this);
    if (_container) {
        _container->DestroyChildren();
    }
    _upgrades.clear();
    _celebrationInstances.clear();
    _introductionPicture = {};
}

Vec3 UpgradeVisualsHandler::GetUpgradePosition(const std::string& upgradeId) const {
    const Ref<UpgradeController> landmark = Find(upgradeId);
    // An unknown id gives the origin, after Find has logged it. Callers cannot tell this from a
    // landmark that stands there.
    return landmark ? landmark->GetNode().Position() : Vec3(0);
}

Ref<UpgradeController> UpgradeVisualsHandler::Place(const UpgradeState& state) {
    const auto entry = std::ranges::find(_registry->Upgrades, state.Id, &BoardUpgradeInfo::Id);
    if (entry == _registry->Upgrades.end()) {
        // A state without a registry entry ends the whole Show with an exception, instead of
        // leaving a gap on the board.
        throw std::out_of_range(fmt::format("The landmark {} is missing from {}.", state.Id, _registry->Key()));
    }
    const auto landmark =
        entry->Template->Instantiate<UpgradeController>(_container, state.Position, FromEuler(state.Rotation));
    landmark->SetActive(false);
    // The state holds a single factor, used for all three axes.
    landmark->GetNode().SetLocalScale(Vec3(state.Scale));
    landmark->UpgradeClicked.Add(this, &UpgradeVisualsHandler::OnUpgradeClicked);
    landmark->UpgradePressed.Add(this, &UpgradeVisualsHandler::OnUpgradePressed);
    return landmark;
}

// Compares ids in a linear search and gives an empty reference when none matches, so callers have
// to check the result.
Ref<UpgradeController> UpgradeVisualsHandler::Find(const std::string& upgradeId) const {
    const auto hasThatId = [&](const Ref<UpgradeController>& landmark) { return landmark->UpgradeId() == upgradeId; };
    const auto found = std::ranges::find_if(_upgrades, hasThatId);
    if (found == _upgrades.end()) {
        LogUnknown(upgradeId);
        return {};
    }
    return *found;
}

void UpgradeVisualsHandler::OnUpgradeClicked(Ref<UpgradeController> landmark) {
    if (const auto info = InfoAbout(*landmark)) {
        Services::Get<IPopupManager>()->Show(info, true);
    }
}

// A landmark's picture is drawn in its popup alone, and is let go a while after; without this, each showing after the
// first decoded it in its own frame.
void UpgradeVisualsHandler::OnUpgradePressed(const Ref<UpgradeController>& landmark) {
    const auto popups = Services::Get<IPopupManager>();
    if (const auto upgrade = FindInCurrentArea(landmark->Id); upgrade && upgrade->Image) {
        popups->Prepare(PopupType::LandmarkInfo, ReadyPictures({upgrade->Image}));
    } else {
        popups->Prepare(PopupType::LandmarkInfo);
    }
}

void UpgradeVisualsHandler::OnUpgradePurchased(const std::string& upgradeId) {
    const Ref<UpgradeController> landmark = Find(upgradeId);
    // Leaves before anything is locked or hidden, since without a landmark no later step would
    // come to end the sequence.
    if (!landmark) {
        return;
    }
    Events::ToggleInputLock.Raise(true);
    Events::ToggleCameraLock.Raise(true);
    Events::HideUI.Raise();
    CurrentBoard()->Camera()->SetFollowTarget(*landmark->CameraTarget(), false);
    if (upgradeId == FIRST_LANDMARK_ID) {
        // Done now so that the reveal delay and the showing give the picture time to get ready
        // before the popup needs it.
        ReadyIntroduction(*landmark);
    }
    Delay::For(this, REVEAL_DELAY).OnComplete([this, landmark] { Reveal(landmark); });
}

void UpgradeVisualsHandler::Reveal(const Ref<UpgradeController>& landmark) {
    // Removed first so that a landmark revealed more than once still calls OnUpgradeShown a single
    // time per showing.
    landmark->UpgradeShown.RemoveAll(this);
    landmark->UpgradeShown.Add(this, &UpgradeVisualsHandler::OnUpgradeShown);
    landmark->Show();
}

void UpgradeVisualsHandler::OnUpgradeShown(const std::string& upgradeId) {
    const auto bonuses = CurrentBoard()->TileBonuses();
    const bool hasBonus = bonuses->HasTileBonus(upgradeId);
    if (hasBonus) {
        bonuses->ShowUpgradeReward(upgradeId, true);
    }
    // The purchase completes 1.5 seconds after the landmark is shown if a tile bonus was revealed
    // with it, and 0.3 seconds after it otherwise.
    const float pause = hasBonus ? PAUSE_AFTER_BONUS : PAUSE_WITHOUT_BONUS;
    Delay::For(this, pause).OnComplete([this, upgradeId] { CompletePurchase(upgradeId); });
}

// The first landmark's introduction is the end of its showing, so the purchase finishes as it closes: what waits for
// that end, such as a level-up that the purchase earned, then opens after it rather than beneath it.
void UpgradeVisualsHandler::CompletePurchase(const std::string& upgradeId) {
    if (upgradeId == FIRST_LANDMARK_ID) {
        const Ref<UpgradeController> landmark = Find(upgradeId);
        // When the catalogue does not know the landmark, no popup will close later, so the
        // purchase finishes below like that of any other landmark.
        if (landmark && IntroduceFirstLandmark(landmark)) {
            return;
        }
    }
    Events::Board::UpgradeAnimationFinished.Raise(upgradeId);
    CurrentBoard()->Camera()->ResetCameraBoundsClampPosition();
    // After an area's last landmark the record has moved on to the next area, and the HUD stays away.
    if (!SavedStats::Record()->AreaInfo.UnlockedUpgrades.empty()) {
        Events::ShowUI.Raise();
    }
}

void UpgradeVisualsHandler::ReadyIntroduction(const UpgradeController& landmark) {
    Services::Get<IPopupManager>()->Prepare(PopupType::LandmarkInfo);
    if (const auto upgrade = FindInCurrentArea(landmark.Id); upgrade && upgrade->Image) {
        // The task is kept in a field so that the picture stays held until the popup closes or the
        // board is cleaned up.
        _introductionPicture = ReadyPictures({upgrade->Image});
    }
}

bool UpgradeVisualsHandler::IntroduceFirstLandmark(const Ref<UpgradeController>& landmark) {
    const auto info = InfoAbout(*landmark);
    if (!info) {
        return false;
    }
    // The popup is given its closing handler before it is shown. The handler takes the id by
    // value, lets the picture go, turns the camera back to the pawn and then reports the purchase
    // as finished.
    info->OnClosed.Add(this, [this, id = landmark->UpgradeId()] {
        _introductionPicture = {};
        const auto board = CurrentBoard();
        board->Camera()->SetFollowTarget(board->Pin()->GetPawn()->GetNode(), false);
        Events::Board::UpgradeAnimationFinished.Raise(id);
    });
    // Not awaited: true only says that the introduction will follow, possibly after other popups
    // have closed.
    ShowIntroduction(info, landmark);
    return true;
}

// A popup that is already up, such as a level-up that another landmark's reveal earned, keeps the front until it
// closes; the introduction opened above it and showed its title around the card.
Task<> UpgradeVisualsHandler::ShowIntroduction(std::shared_ptr<LandmarkInfoPopupContext> info,
                                               Ref<UpgradeController> landmark) {
    co_await Wait::Until(this, [] { return !Services::Get<IPopupManager>()->IsAnyPopupActive(); });
    Services::Get<IPopupManager>()->Show(info, true);
    // The wait has no time limit, so the reference is checked again before the camera is sent to
    // the landmark.
    if (landmark) {
        CurrentBoard()->Camera()->SetFollowTarget(*landmark->CameraTarget(), false);
    }
}

} // namespace kelmora
