#pragma once

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

class Canvas;
class Graphic;
class Mask;

/// What a node passes on to all that lies below it.
struct InheritedLook {
    float Alpha = 1;
    float Brightness = 1;
    float Greyscale = 0;
    bool BlocksRaycasts = true;
};

/// What the enabled components of one node mean for drawing and hitting it.
struct UiTraits {
    InheritedLook Look;
    std::vector<Graphic*> Graphics;
    const Mask* Clipper = nullptr;
    const Canvas* OwnCanvas = nullptr;
};

/// A component that has a say in how a canvas is drawn.
class UiElement : public Component {
public:
    /// Asked whenever the canvas is drawn or hit. It must not change the scene.
    virtual void Describe(UiTraits& traits) = 0;

protected:
    /// Sets a field, and says whether that changed it.
    template <class T>
    static bool Assign(T& field, const std::type_identity_t<T>& value) {
        return field == value ? false : (field = value, true);
    }
};

} // namespace kelmora
