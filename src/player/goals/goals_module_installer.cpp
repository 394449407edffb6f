/*
 * Registers one goal service under its interface and hands it the file storage it works on.
 */
#include "player/goals/goals_module_installer.hpp"

#include "frame/services/services.hpp"
#include "player/goals/impl/goal_service.hpp"

namespace kelmora {

void GoalsModuleInstaller::Install() {
    Services::Add<IGoalService>(std::make_shared<GoalService>(std::make_shared<GoalProgressionStorage>()));
}

} // namespace kelmora
