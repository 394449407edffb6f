#pragma once

#include "engine/math/color.hpp"

namespace kelmora {

enum class PopupBackgroundType { Light, Dark };

/// The veils behind popups.
namespace PopupBackground {

constexpr Color GetColor(PopupBackgroundType type) {
    return {0, 0.0549f, 0.2431f, type == PopupBackgroundType::Light ? 0.4f : 0.66f};
}

} // namespace PopupBackground

} // namespace kelmora
