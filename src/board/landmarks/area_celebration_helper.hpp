#pragma once

#include "engine/core/ref.hpp"

namespace kelmora {

class Node;
class VirtualCamera;

/// Celebrates a finished area: fireworks on every landmark, while the scene's "CelebrationCamera" circles the board.
class AreaCelebrationHelper {
public:
    void Show();
    /// Does nothing while none runs.
    void Hide();

private:
    Ref<VirtualCamera> _celebrationCamera;
    Ref<Node> _target;
};

} // namespace kelmora
