/*
 * Keeps the window's measures in one engine system and derives the game's area from them at each
 * call. A changed window size or inset raises Resized; a new density or frame rate does not.
 */
#include "engine/graphics/screen.hpp"

#include "engine/core/engine.hpp"

#include <utility>

namespace kelmora::Screen {
namespace {

constexpr Vec2i WIDEST_SHAPE{3, 4};
constexpr int DEFAULT_FRAME_RATE = 60;

struct ScreenState final : Object {
    Vec2i Window = DEFAULT_SIZE;
    Vec4 Insets{0};
    float Dpi = 0;
    int FrameRate = DEFAULT_FRAME_RATE;
    Signal<> Resized;
};

ScreenState& State() {
    return Engine::System<ScreenState>();
}

template <class T>
void Change(T& value, T newValue) {
    // Stored before the signal, so listeners read the new value.
    if (std::exchange(value, newValue) != newValue) {
        Guarded([] { State().Resized.Raise(); });
    }
}

} // namespace

Vec2i Size() {
    const Vec2i window = State().Window;
    // A 1000 x 800 window gives 600 x 800, with a Margin of 200; one of 540 x 1170 keeps its
    // width.
    return {std::clamp(window.y * WIDEST_SHAPE.x / WIDEST_SHAPE.y, 1, window.x), window.y};
}

float Dpi() {
    return State().Dpi;
}

Rect SafeArea() {
    const Vec4 insets = State().Insets;
    // Positions count from the bottom, so the corner takes the bottom inset, w.
    return {{insets.x, insets.w}, Vec2(Size()) - Vec2(insets.x + insets.z, insets.y + insets.w)};
}

Signal<>& Resized() {
    return State().Resized;
}

Vec2i WindowSize() {
    return State().Window;
}

int Margin() {
    return (WindowSize().x - Width()) / 2;
}

Vec2 FromWindow(Vec2 position) {
    return {position.x - Margin(), Height() - position.y};
}

Vec2 ToWindow(Vec2 position) {
    return {position.x + Margin(), Height() - position.y};
}

int TargetFrameRate() {
    return State().FrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State().FrameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

void SetWindowSize(Vec2i size) {
    // At least 1, or the clamp in Size would have its bounds crossed.
    Change(State().Window, glm::max(size, Vec2i(1)));
}

void SetDpi(float dpi) {
    State().Dpi = dpi;
}

void SetUnsafeInsets(Vec4 insets) {
    Change(State().Insets, insets);
}

} // namespace kelmora::Screen
