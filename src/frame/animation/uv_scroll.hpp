#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace kelmora {

/// Scrolls the texture of one material of its node's renderer, without touching others that share the material.
class UVscroll final : public Component {
public:
    int materialId = 0;
    /// Texture widths a second.
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;

private:
    void OnStart() override { rend = GetNode().Get<MeshRenderer>(); }
    void Update() override;

    Ref<MeshRenderer> rend;
    KELMORA_COMPONENT(UVscroll, materialId, scrollSpeedX, scrollSpeedY)
};

} // namespace kelmora
