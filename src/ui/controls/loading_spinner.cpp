/*
 * Turns the node by speed times frame time, so the pace does not depend on the frame rate: at -200
 * degrees a second, a frame of 0.1 seconds turns it by -20.
 */
#include "ui/controls/loading_spinner.hpp"

#include "engine/time/time.hpp"

namespace kelmora {

void LoadingSpinner::StartLoading() {
    _stopped = false;
    SetActive(true);
}

void LoadingSpinner::StopLoading() {
    _stopped = true;
    SetActive(false);
}

void LoadingSpinner::Update() {
    if (!_stopped) {
        GetNode().SetLocalEuler(GetNode().LocalEuler() + AXIS_FORWARD * _rotateSpeed * Time::Delta());
    }
}

} // namespace kelmora
