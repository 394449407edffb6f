/*
 * Shows one guest's avatar and, when that guest is knocked out, switches on an otherwise disabled
 * animator to play it.
 */
#include "board_events/tourist_clash/panels/tourist_clash_member.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

void TouristClashMember::SetContext(std::shared_ptr<TouristClashMemberContext> context) {
    _isEliminated = false;
    _coExplorer = context->CoExplorer;
    _avatar->SetSprite(_coExplorer.AvatarSprite);
    _animator->SetEnabled(false);
}

void TouristClashMember::PlayEliminatedAnimation() {
    if (!std::exchange(_isEliminated, true)) {
        _animator->SetEnabled(true);
        _animator->SetTrigger("Eliminated");
    }
}

void TouristClashMember::ResetAnimation() {
    // Without an elimination the animator was not enabled for this context, so there is nothing to
    // undo.
    if (_isEliminated) {
        _animator->Reset();
    }
}

} // namespace kelmora
