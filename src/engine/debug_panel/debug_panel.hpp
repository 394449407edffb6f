#pragma once

#include "engine/debug_panel/option_container.hpp"

namespace kelmora {

/// The developers' panel, which F12 opens and closes once it holds any options. It costs nothing while closed.
namespace DebugPanel {

/// The container stays until it is removed, or until `owner` ends.
void AddOptionContainer(std::shared_ptr<OptionContainer> container, Lifetime owner = {});
void RemoveOptionContainer(const std::shared_ptr<OptionContainer>& container);

void Show();
void Hide();
/// Shows a line at the foot of the open panel for a few seconds, such as why an option did nothing.
void Tell(std::string message);

} // namespace DebugPanel

} // namespace kelmora
