#pragma once

#include "engine/tasks/task.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

/// Gives the member an `AvatarSprite`, and makes `Avatar` the name of the picture that it got: an unknown avatar is
/// replaced. When no picture loads, the name stays. The member must outlive the task.
Task<> LoadAvatarOf(CoExplorerIdentity* member);

} // namespace kelmora
