#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

/// The cold start: installs every module, and then initialises them, each in a fixed order.
namespace ProjectBootstrapper {

/// A step that fails ends it; there is no retry. Fails when it has run before.
Task<> BootstrapAsync();

} // namespace ProjectBootstrapper

} // namespace kelmora
