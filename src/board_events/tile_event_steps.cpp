/*
 * Holds the steps that tile events share: locking and unlocking the board, loading a theme, ending
 * without a quiz, paying and reporting. An event that calls TakeOver must reach HandBack on every
 * path, or the player stays locked out. The functions keep no state of their own and work through
 * events and services.
 */
#include "board_events/tile_event_steps.hpp"

#include "backend/analytics/analytics_extensions.hpp"
#include "backend/network/network_service.hpp"
#include "board/events/board_analytics.hpp"
#include "board/model/tile_type_extensions.hpp"
#include "content/assets/asset_services.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/core/engine.hpp"
#include "frame/events/events.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/services/services.hpp"
#include "player/rewards/reward_service.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

void TileEventSteps::TakeOver() {
    // Raised during a stop, this is also what tells LocationMiniGameTileBoardEvent to leave the
    // locks alone.
    Events::ToggleInputLock.Raise(true);
    Events::ToggleCameraLock.Raise(true);
    Services::Get<IHapticService>()->Play(HapticPreset::Rigid);
}

void TileEventSteps::HandBack() {
    Events::ToggleInputLock.Raise(false);
    Events::ToggleCameraLock.Raise(false);
}

Task<std::shared_ptr<MiniGameTheme>> TileEventSteps::GetTheme(TileType tileType) {
    const ThemeName name = TileTypeExtensions::ToThemeName(tileType);
    const auto theme = co_await Services::Get<IThemeService>()->GetTheme<MiniGameTheme>(name);
    if (!theme) {
        // Turns a missing theme into an exception, so callers never get null.
        // QuizTileBoardEvent::OpenQuiz lets it through to the handler that unlocks the board,
        // while ReadyPictures swallows it.
        throw std::runtime_error(fmt::format("The theme {} did not load.", name));
    }
    co_return theme;
}

void TileEventSteps::EndWithoutQuizzes() {
    // Online, the turn just ends without a message. Offline, the no-network popup is shown and the
    // locks stay until it closes.
    if (Services::Get<INetworkService>()->IsOnline()) {
        HandBack();
        return;
    }
    Services::Get<IAnalyticsService>()->SendOnDataError("Reconnect popup shown. Could not retrieve quizzes.");
    const auto popup = GeneralInfoPopupContext::CreateNoNetworkPopup(
        [] { Engine::Current().RequestQuit(); }, Services::Get<IInfoPopupImageAssetService>().Shared());
    // Subscribed before the popup is shown, because closing it is the one thing that releases the
    // board on this path.
    popup->OnClosed.Add([] { HandBack(); });
    Services::Get<IPopupManager>()->Show(popup, false);
}

void TileEventSteps::Pay(const std::shared_ptr<RewardBundle>& bundle) {
    // A null bundle is a normal case, such as a popup closed without a result, and pays nothing.
    if (bundle) {
        Services::Get<IRewardService>()->ProcessReward(bundle, true, true);
    }
}

std::string TileEventSteps::EventString(const std::shared_ptr<IPopupContext>& popupContext) {
    // Without a popup context the event is reported as "N/A".
    return popupContext ? EnumName(popupContext->Type()) : "N/A";
}

void TileEventSteps::ReportStarted(const std::string& eventType) {
    AnalyticsExtensions::NonQuizStarted(*Services::Get<IAnalyticsService>(), eventType);
}

void TileEventSteps::ReportCompleted(const std::string& eventType, const BoardEventResult& result) {
    AnalyticsExtensions::BoardEventCompleted(*Services::Get<IAnalyticsService>(), eventType, result);
}

} // namespace kelmora
