/*
 * Creates the reward service from its template and registers it under its interface.
 */
#include "player/rewards/reward_module_installer.hpp"

#include "frame/services/service_template.hpp"
#include "frame/services/services.hpp"
#include "player/rewards/impl/reward_service.hpp"

namespace kelmora {

namespace {

constexpr const char* REWARD_SERVICE_KEY = "services/rewardService";

} // namespace

Task<> RewardModuleInstaller::InstallAsync() {
    const Ref<Node> node = co_await InstantiateServiceTemplate(
        REWARD_SERVICE_KEY, "Cannot load Reward Service: Make sure that it has services/rewardService as an address");
    // Registration follows the awaited load, so code that looks the service up must wait for this
    // task.
    Services::Add<IRewardService>(node->Get<RewardService>());
}

} // namespace kelmora
