#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora::OnboardingModuleInstaller {

void Install();
/// Unpacks the shipped quizzes for a new player.
Task<> InitialiseAsync();

} // namespace kelmora::OnboardingModuleInstaller
