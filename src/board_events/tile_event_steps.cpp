#include "board_events/tile_event_steps.hpp"

#include "backend/analytics/analytics_extensions.hpp"
#include "board/events/board_analytics.hpp"
#include "frame/events/events.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/services/services.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

void TileEventSteps::TakeOver() {
    Events::ToggleInputLock.Raise(true);
    Events::ToggleCameraLock.Raise(true);
    Services::Get<IHapticService>()->Play(HapticPreset::Rigid);
}

void TileEventSteps::HandBack() {
    Events::ToggleInputLock.Raise(false);
    Events::ToggleCameraLock.Raise(false);
}

void TileEventSteps::Pay(const std::shared_ptr<RewardBundle>& bundle) {
    if (bundle) {
        Services::Get<IRewardService>()->ProcessReward(bundle, true, true);
    }
}

std::string TileEventSteps::EventString(const std::shared_ptr<IPopupContext>& popupContext) {
    return popupContext ? EnumName(popupContext->Type()) : "N/A";
}

void TileEventSteps::ReportStarted(const std::string& eventType) {
    AnalyticsExtensions::NonQuizStarted(*Services::Get<IAnalyticsService>(), eventType);
}

void TileEventSteps::ReportCompleted(const std::string& eventType, const BoardEventResult& result) {
    AnalyticsExtensions::BoardEventCompleted(*Services::Get<IAnalyticsService>(), eventType, result);
}

} // namespace kelmora
