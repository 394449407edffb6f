/*
 * Registers the mission services and then starts them in a second step. Installing has to finish
 * before Initialise, which looks up both services.
 */
#include "player/missions/missions_module_installer.hpp"

#include "frame/services/service_template.hpp"
#include "frame/services/services.hpp"
#include "player/missions/impl/daily_mission_service.hpp"
#include "player/missions/impl/mission_service.hpp"

namespace kelmora {

namespace {

constexpr const char* DAILY_MISSIONR_EGISTRY_KEY = "services/dailyRegistry";

} // namespace

Task<> MissionsModuleInstaller::InstallAsync() {
    Services::Add<IMissionService>(std::make_shared<MissionService>());
    // Loaded first because the daily service takes the registry in its constructor and uses it
    // from its first call.
    const auto registry = co_await LoadServiceAsset<DailyMissionRegistry>(
        DAILY_MISSIONR_EGISTRY_KEY,
        "Cannot load Daily Mission Registry: Make sure that it has services/dailyRegistry as an address");
    Services::Add<IDailyMissionService>(std::make_shared<DailyMissionService>(registry));
}

void MissionsModuleInstaller::Initialise() {
    // Goes first: the daily service reads the active missions as it starts, and they are filled in
    // here.
    Services::Get<IMissionService>()->Initialise();
    Services::Get<IDailyMissionService>()->Initialise();
}

} // namespace kelmora
