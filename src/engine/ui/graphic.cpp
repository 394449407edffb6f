#include "engine/ui/graphic.hpp"

#include "engine/ui/gradient_effect.hpp"

namespace kelmora {
namespace {

const GradientEffect* EnabledGradient(const Node& node) {
    const GradientEffect* gradient = node.Get<GradientEffect>().Get();
    return gradient && gradient->Enabled() ? gradient : nullptr;
}

} // namespace

const UiMesh& Graphic::CurrentMesh() {
    if (std::exchange(_isMeshDirty, false)) {
        _mesh.Clear();
        BuildMesh(_mesh);
        if (const GradientEffect* gradient = EnabledGradient(GetNode())) {
            gradient->Apply(_mesh);
        }
        _meshBounds = _mesh.Bounds();
    }
    return _mesh;
}

const Rect& Graphic::MeshBounds() {
    CurrentMesh();
    return _meshBounds;
}

std::optional<Rect> Graphic::CoveredRect() const {
    const std::optional<Rect> opaque = OpaqueRect();
    const GradientEffect* gradient = opaque ? EnabledGradient(GetNode()) : nullptr;
    return gradient && !gradient->IsOpaque() ? std::nullopt : opaque;
}

} // namespace kelmora
