#pragma once

#include "engine/scene/rect_transform.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

/// An engine whose screen has one pixel to the canvas unit, with a finger to touch it.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 SCREEN_CENTER{195, 422};

    UiTest();

    /// Puts a template's JSON on a new overlay canvas, runs a frame, and gives its top node.
    Ref<Node> Show(std::string_view json);

    /// Each runs a frame. Positions are screen pixels from the bottom left.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    /// Where the middle of its rectangle is.
    void Tap(const Ref<Node>& node);
};

} // namespace kelmora
