#pragma once

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers. Its parent must fill the canvas.
class SafeArea final : public Component {
public:
    /// Runs by itself on every enable, and when the screen's size changes.
    void Calculate();

private:
    void OnEnable() override { Calculate(); }
    void Update() override;

    int _screenWidth = 0;
    int _screenHeight = 0;
    KELMORA_COMPONENT(SafeArea)
};

} // namespace kelmora
