#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace QuizModuleInstaller {

/// Adds the quiz service and the streak service.
void Install();
/// Sends the reports left over from earlier runs, and starts the counting of streaks.
Task<> InitializeAsync();

} // namespace QuizModuleInstaller

} // namespace kelmora
