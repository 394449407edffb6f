/*
 * Passes the airplane's animation progress on from its animator: entering the loop state raises
 * `OnLoopStateReached`, leaving the exit state raises `OnExitStateCompleted`, and other states are
 * ignored.
 */
#include "ui/transitions/cloud_state_behaviours.hpp"

#include "content/rendering3d/cloud_transition_rendered3d_object.hpp"

namespace kelmora {

using Airplane = CloudTransitionRendered3DObject;

void CloudTansitionLoopStateBehaviour::OnCreate() {
    GetNode().Get<Animator>()->StateEntered.Add(this, &CloudTansitionLoopStateBehaviour::OnStateEnter);
}

void CloudTansitionLoopStateBehaviour::OnStateEnter(const std::string& state) {
    if (state == Airplane::LOOP_STATE) {
        GetNode().GetInParent<Airplane>()->OnLoopStateReached.Raise();
    }
}

void CloudTransitionExitStateBehaviour::OnCreate() {
    GetNode().Get<Animator>()->StateExited.Add(this, &CloudTransitionExitStateBehaviour::OnStateExit);
}

// Completion is the leaving of the exit state, not its start, so the animator must move on from
// that state for the event to come.
void CloudTransitionExitStateBehaviour::OnStateExit(const std::string& state) {
    if (state == Airplane::EXIT_STATE) {
        GetNode().GetInParent<Airplane>()->OnExitStateCompleted.Raise();
    }
}

} // namespace kelmora
