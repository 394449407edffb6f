/*
 * Finds the animator on loading, even an inactive one, and fires its triggers by name;
 * `FireNextTrigger` needs it alive, while `FireOpenTrigger` checks first.
 */
#include "content/rendering3d/rendered3d_object.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {

void Rendered3DObject::OnLoaded() {
    Animator = GetNode().GetInChildren<kelmora::Animator>(Inactive::Include);
}

void Rendered3DObject::FireNextTrigger() {
    Animator->SetTrigger("NextTrigger");
}

void Rendered3DObject::FireOpenTrigger() {
    if (!Animator) {
        Logger().Warning("Animator was destroyed: Are you a secret spam tapper?");
        return;
    }
    Animator->SetTrigger("OpenTrigger");
}

} // namespace kelmora
