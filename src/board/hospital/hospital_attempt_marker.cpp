/*
 * Shows an open, failed or won attempt by switching its crosses and tick, and punches the
 * container's scale at each outcome.
 */
#include "board/hospital/hospital_attempt_marker.hpp"

#include "engine/tween/tween.hpp"

namespace kelmora {
namespace {

constexpr float PUNCH = 0.2f;
constexpr float PUNCH_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.1f;

} // namespace

void HospitalAttemptMarker::AttemptFailed() {
    // The gray cross stays active here; only a success switches it off.
    _redCross->SetActive(true);
    Punch();
}

void HospitalAttemptMarker::AttemptSucceeded() {
    _grayCross->SetActive(false);
    _greenTick->SetActive(true);
    Punch();
}

void HospitalAttemptMarker::OnEnable() {
    _attemptContainer->SetActive(true);
    _grayCross->SetActive(true);
    _redCross->SetActive(false);
    _greenTick->SetActive(false);
}

void HospitalAttemptMarker::Punch() {
    Tween::PunchScale(_attemptContainer, Vec3(PUNCH), PUNCH_SECONDS).OnComplete([container = _attemptContainer] {
        // A punch that began on a container still stretched by another could leave it off size, so
        // the scale is eased back to 1.
        Tween::Scale(container, 1.0f, SETTLE_SECONDS);
    });
}

} // namespace kelmora
