#pragma once

#include "board/roll/roll_service.hpp"
#include "engine/core/object.hpp"
#include "frame/services/service_handlers.hpp"

namespace kelmora {

/// Rolls fairly, except after a run of dull stops: then it aims at an interesting tile within reach. It counts the
/// stops only while it is the registered roll service.
class BoardRollService final : public IRollService,
                               public IServiceAddedHandler,
                               public IServiceRemovedHandler,
                               public Object {
public:
    int GetRoll() override;

    void OnAdded() override;
    void OnRemoved() override;

private:
    static int RiggedRoll();
    void OnPlayerStoppedOnTile();

    int _rollsWithoutEvent = 0;
};

} // namespace kelmora
