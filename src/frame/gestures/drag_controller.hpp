#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Reports one-finger drags on its UI element, each event with the pixels moved since the one before.
class DragController final : public Component, public IDragHandler {
public:
    Signal<Vec2> OnBeginDragEvent;
    Signal<Vec2> OnDragEvent;
    Signal<Vec2> OnEndDragEvent;

    void OnBeginDrag(const PointerEvent& event) override { Report(OnBeginDragEvent, event); }
    void OnDrag(const PointerEvent& event) override { Report(OnDragEvent, event); }
    void OnEndDrag(const PointerEvent& event) override { Report(OnEndDragEvent, event); }

private:
    static void Report(const Signal<Vec2>& signal, const PointerEvent& event);

    KELMORA_COMPONENT(DragController)
};

} // namespace kelmora
