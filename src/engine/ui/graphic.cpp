#include "engine/ui/graphic.hpp"

#include "engine/assets/asset_visitor.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/gradient_effect.hpp"
#include "engine/ui/impl/ui_device.hpp"

namespace kelmora {
namespace {

float LargestOnScreen(Vec3 scale) {
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void ForeseeAt(const Node& node, float scale) {
    for (const auto& component : node.OwnedComponents()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            graphic->ForeseeScale(scale);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        ForeseeAt(*child, scale * LargestOnScreen(child->LocalScale()));
    }
}

/// Draws ahead the state of each field among the sprites that a component holds, such as one that it shows in place of
/// another later: a field has a state of its own, while a picture is drawn in the one that all pictures share.
class FieldsDrawnAhead final : public AssetVisitor {
public:
    bool Visit(const std::shared_ptr<Asset>& asset) override {
        if (const auto* sprite = dynamic_cast<const Sprite*>(asset.get()); sprite && sprite->Field()) {
            UiDevice::DrawAhead({Paint::Field, false, false, sprite->GetTexture().get(), *sprite->Field()});
        }
        return true;
    }
};

const GradientEffect* EnabledGradient(const Node& node) {
    const GradientEffect* gradient = node.Get<GradientEffect>().Get();
    return gradient && gradient->Enabled() ? gradient : nullptr;
}

} // namespace

const UiMesh& Graphic::CurrentMesh() {
    if (std::exchange(_isMeshDirty, false)) {
        _mesh.Clear();
        BuildMesh(_mesh);
        // Before anything uploads the picture, as if drawn at its own size; its drawings tell how it is placed.
        if (_mesh.Picture && _mesh.TexelsPerUnit > 0) {
            _mesh.Picture->NoteDrawnDensity(_mesh.TexelsPerUnit);
        }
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

// Outside a canvas, without a rectangle, it is drawn nowhere.
void Graphic::ForeseeScale(float canvasUnitsPerUnit) {
    if (!GetNode().RectOrNull() || canvasUnitsPerUnit <= 0) {
        return;
    }
    const UiMesh& mesh = CurrentMesh();
    if (mesh.Picture && mesh.TexelsPerUnit > 0) {
        mesh.Picture->NoteComingDensity(mesh.TexelsPerUnit / canvasUnitsPerUnit);
    }
}

// Not rounded, as a graphic within a rounded mask is drawn but where it touches the mask's corners: each state compiled
// holds memory while its program is linked, and one that nothing draws in would hold it for nothing; and for that,
// what is switched off below the node is left out too. Text is told by its kind, since its mesh takes shaping. A mesh
// is built apart, and only for its picture: built in place it would note its picture's detail as it is built, before
// the node is laid out, and a page of the atlas that it shares with the board could be sent whole.
void Graphic::DrawAheadBelow(Node& node) {
    for (const auto& component : node.OwnedComponents()) {
        if (const ComponentType* type = ComponentRegistry::Of(*component)) {
            FieldsDrawnAhead fields;
            type->VisitAssets(*component, fields);
        }
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic) {
            continue;
        }
        if (dynamic_cast<Text*>(graphic)) {
            UiDevice::DrawAhead({.Kind = Paint::Text});
        } else {
            UiMesh mesh;
            graphic->BuildMesh(mesh);
            UiDevice::DrawAhead(DrawStateOf(mesh, false));
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            DrawAheadBelow(*child);
        }
    }
}

// A mesh that is still to be built is left to note its detail as it is built, once its node is laid out.
void Graphic::NoteDetailBelow(Node& node) {
    for (const auto& component : node.OwnedComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && !graphic->_isMeshDirty && graphic->_mesh.Picture && graphic->_mesh.TexelsPerUnit > 0) {
            graphic->_mesh.Picture->NoteDrawnDensity(graphic->_mesh.TexelsPerUnit);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->ActiveSelf()) {
            NoteDetailBelow(*child);
        }
    }
}

// Measured against the node's scale before it grew, or against its rest for one that grows from nothing. Any growth is
// told: how much of it a held copy can take is the detail's own rule (`DrawnDetail::STRETCH`).
void Graphic::ForeseeScaleBelow(Node& node, Vec3 largest, Vec3 from) {
    const float present = LargestOnScreen(from);
    const float coming = LargestOnScreen(largest);
    if (!std::isfinite(coming) || coming <= (present > 0 ? present : 1)) {
        return;
    }
    float above = 1;
    for (const Node* up = node.ParentOrNull(); up && !up->Get<Canvas>(); up = up->ParentOrNull()) {
        above *= LargestOnScreen(up->LocalScale());
    }
    ForeseeAt(node, coming * above);
}

} // namespace kelmora
