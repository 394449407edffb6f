#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Taps, long presses and the drag of the fingers, anywhere on the screen.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual void OnFingerSwipe(const Finger& finger) = 0;
    virtual void OnFingerUpdate(const Finger& finger) = 0;
    virtual void OnFingerDown(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;
    virtual void OnFingerTap(const Finger& finger) = 0;

    /// Since the previous frame, in canvas units; zero while the pointer is over the UI.
    virtual Vec3 GetDragDelta() const = 0;
    /// False while the pointer is over the UI.
    virtual bool IsTouching() const = 0;
    virtual bool HasInvokedLongPress() const = 0;

    Signal<const Finger&> onTap;
    Signal<const Finger&> onDoubleTap;
    /// Once a touch.
    Signal<const Finger&> onLongPress;
    Signal<const Finger&> onLongPressRelease;
};

/// Listens to the fingers while it is enabled.
class InputService final : public Component, public IInputService {
public:
    static constexpr float LONG_PRESS_DURATION = 0.3f;
    /// In pixels.
    static constexpr float LONG_PRESS_DISTANCE_SENSITIVITY = 25;

    Signal<const Finger&> onSwipe;

    void OnFingerSwipe(const Finger& finger) override { onSwipe.Raise(finger); }
    void OnFingerUpdate(const Finger& finger) override;
    void OnFingerDown(const Finger&) override { isTouching = true; }
    void OnFingerUp(const Finger& finger) override;
    void OnFingerTap(const Finger& finger) override;

    Vec3 GetDragDelta() const override;
    bool IsTouching() const override;
    bool HasInvokedLongPress() const override { return hasInvokedLongPress; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static bool IsLongPress(const Finger& finger);

    bool hasInvokedLongPress = false;
    bool isTouching = false;
    KELMORA_COMPONENT(InputService)
};

} // namespace kelmora
