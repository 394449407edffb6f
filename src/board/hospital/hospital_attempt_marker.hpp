#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Shows how one roll of the hospital's game went. It starts afresh each time it is enabled.
class HospitalAttemptMarker final : public Component {
public:
    void AttemptFailed();
    void AttemptSucceeded();

private:
    void OnEnable() override;
    void Punch();

    Ref<Node> _attemptContainer;
    Ref<Node> _grayCross;
    Ref<Node> _redCross;
    Ref<Node> _greenTick;
    KELMORA_COMPONENT(HospitalAttemptMarker, _attemptContainer, _grayCross, _redCross, _greenTick)
};

} // namespace kelmora
