#pragma once

#include "engine/input/impl/pointer_route.hpp"
#include "engine/input/input.hpp"

#include <map>

namespace kelmora {

/// Queues what the window reports, and plays it in the input phase.
class InputSystem final : public Object {
public:
    InputSystem();
    static InputSystem& Get();

    void Queue(std::function<void()> event) { _queue.push_back(std::move(event)); }
    void Land(Vec2 position, int id);
    void Move(Vec2 position, int id);
    void Lift(int id, bool isCancelled);
    void CancelAll();

    Vec2 PointerPosition{0};
    /// The finger that is the pointer, while it is down.
    std::optional<int> PointerFinger;
    bool WasPressed = false;
    bool WasReleased = false;
    bool IsMultiTouchEnabled = true;
    std::vector<Finger> Fingers;

    FingerEvents OnFinger;
    Signal<Key> KeyPressed;
    Signal<const std::string&> TextTyped;

private:
    void RunFrame();
    void AgeFingers();
    void ReportFinger(const Finger& finger, bool isSwipe);
    Finger* FindDown(int id);
    int CountTap();

    std::vector<std::function<void()>> _queue;
    std::map<int, PointerRoute> _routes;
    /// The indices in `Fingers` of this frame's swipes.
    std::vector<size_t> _swipes;
    double _lastTapTime = 0;
    int _tapCount = 0;
};

} // namespace kelmora
