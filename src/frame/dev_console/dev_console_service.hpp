#pragma once

#include "engine/debug_panel/option_container.hpp"

namespace kelmora {

/// Fills the debug panel with the sections that change the player's state.
class IDevConsoleService {
public:
    virtual ~IDevConsoleService() = default;

    /// Adds the game's own sections, once.
    virtual void Initialise() = 0;
    virtual void AddSection(std::shared_ptr<OptionContainer> section) = 0;
    virtual void RemoveSection(const std::shared_ptr<OptionContainer>& section) = 0;
};

} // namespace kelmora
