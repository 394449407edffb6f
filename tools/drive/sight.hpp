#pragma once

#include "engine/math/math.hpp"

#include <string>
#include <vector>

namespace kelmora {

struct SeenButton {
    std::string Name;
    std::string Label;
    /// A window pixel, from the top left, where a tap reaches it.
    Vec2i Position{0};
};

/// What a player has before them.
struct Sight {
    /// Empty before the first view is shown.
    std::string View;
    std::vector<std::string> Popups;
    std::vector<std::string> Texts;
    std::vector<SeenButton> Buttons;
    /// The unhandled errors so far.
    int Errors = 0;

    /// All but `Errors`.
    static Sight Now();

    /// Whether a text holds this one.
    bool HasText(std::string_view part) const;
    bool HasPopup(std::string_view name) const;
    bool HasButton(std::string_view nameOrLabel) const { return FindButton(nameOrLabel) != nullptr; }
    /// Null when there is none.
    const SeenButton* FindButton(std::string_view nameOrLabel) const;

    std::string ToJson() const;
};

} // namespace kelmora
