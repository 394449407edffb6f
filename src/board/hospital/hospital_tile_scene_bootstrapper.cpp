#include "board/hospital/hospital_view_context.hpp"
#include "board/service/board_service.hpp"
#include "frame/startup/scene_bootstrapper.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

/// The only way into the hospital's game: no tile leads there. Afterwards play goes on at the board.
class HospitalTileSceneBootstrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override {
        const auto context =
            std::make_shared<HospitalViewContext>(std::make_shared<SolidColorTransitionPopupContext>());
        context->ExitAction = PayAndLeave;
        Views()->LoadView(ViewType::Hospital, context);
    }

    static void PayAndLeave(const HospitalPopupResult& result) {
        Services::Get<IRewardService>()->ProcessReward(result.RewardBundle, false, false);
        Services::Get<IBoardService>()->LoadBoardView(true, true);
    }

    KELMORA_COMPONENT(HospitalTileSceneBootstrapper)
};

} // namespace kelmora
