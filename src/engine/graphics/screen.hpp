#pragma once

#include "engine/core/signal.hpp"
#include "engine/math/math.hpp"

/// The part of the window that the game fills: all of it, or the middle of a window wider than 3:4, which gets bars at
/// its sides. Screen positions are pixels from its bottom left. It needs no window.
namespace kelmora::Screen {

inline constexpr Vec2i DEFAULT_SIZE{540, 1170};

Vec2i Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// 0 when unknown.
float Dpi();
/// What no notch or system bar hides.
Rect SafeArea();
/// Raised when the size or the safe area has changed.
Signal<>& Resized();

Vec2i WindowSize();
/// The width of the left bar.
int Margin();
/// Window positions are pixels from the window's top left.
Vec2 FromWindow(Vec2 position);
Vec2 ToWindow(Vec2 position);

/// The most frames a second that the window is given.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For whoever owns the window.
void SetWindowSize(Vec2i size);
void SetDpi(float dpi);
/// Left, top, right, bottom, in pixels.
void SetUnsafeInsets(Vec4 insets);

} // namespace kelmora::Screen
