#pragma once

#include "engine/tween/sequence.hpp"

namespace kelmora {

/// Pops its node in, and away again. The caller activates the node.
class SpeechBubbleShowAnimation final : public Component {
public:
    void Show();
    /// Shrinks it four seconds after the `Show` of this same frame, and then deactivates it.
    void Dismiss();
    void ShowAndDismiss();

private:
    Sequence _sequence;
    KELMORA_COMPONENT(SpeechBubbleShowAnimation)
};

} // namespace kelmora
