#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

// Both lie beside the airplane's animator, and tell the `CloudTransitionRendered3DObject` at or above their node.

class CloudTansitionLoopStateBehaviour final : public Component {
    void OnCreate() override;
    void OnStateEnter(const std::string& state);

    KELMORA_COMPONENT(CloudTansitionLoopStateBehaviour)
};

class CloudTransitionExitStateBehaviour final : public Component {
    void OnCreate() override;
    void OnStateExit(const std::string& state);

    KELMORA_COMPONENT(CloudTransitionExitStateBehaviour)
};

} // namespace kelmora
