#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace ProgressionModuleInstaller {

/// Adds the level table and the service. Throws when the table is missing or unreadable.
void Install();
/// After the user module's, so that a new record gets the player's id.
Task<> InitialiseAsync();

} // namespace ProgressionModuleInstaller

} // namespace kelmora
