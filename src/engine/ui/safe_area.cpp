/*
 * Turns the safe part of the screen into anchors, which are fractions: 50..950 of 1000 pixels
 * becomes 0.05..0.95. A changed screen size repeats this.
 */
#include "engine/ui/safe_area.hpp"

#include "engine/graphics/screen.hpp"

namespace kelmora {

void SafeArea::Calculate() {
    _screenWidth = Screen::Width();
    _screenHeight = Screen::Height();
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    GetRect().SetAnchors(safe.Min / screen, safe.Max() / screen);
}

void SafeArea::Update() {
    if (Screen::Size() != Vec2i(_screenWidth, _screenHeight)) {
        Calculate();
    }
}

} // namespace kelmora
