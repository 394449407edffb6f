#pragma once

#include "engine/ui/placement.hpp"
#include "engine/ui/ui_element.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace kelmora {

/// Something drawn in a canvas, in the order of the tree. Derive from it and fill `BuildMesh` for a shape of your own.
///
/// The mesh is built when it is first drawn after a change, so a hidden graphic or an undrawn frame costs nothing.
/// Moving, turning, scaling and fading never rebuild it.
class Graphic : public UiElement {
public:
    Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// Whether its rectangle stops a press, even when it is transparent. The press goes to the handlers above it.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

    /// Call it when what `BuildMesh` would make has changed. A new size does so by itself.
    void SetMeshDirty() { _isMeshDirty = true; }
    /// Up to date, and with the node's effects applied.
    const UiMesh& CurrentMesh();
    const Rect& MeshBounds();
    /// What the mesh's colours are multiplied by.
    virtual Color MeshTint() const { return _color; }
    /// The part of the node's own space through which nothing shows while the graphic is at full opacity.
    std::optional<Rect> CoveredRect() const;

    void Describe(UiTraits& traits) override { traits.Graphics.push_back(this); }
    /// Told before each drawing how many screen pixels a unit of its node's space covers about the node's pivot, for
    /// a graphic whose mesh depends on it. It may mark the mesh dirty.
    virtual void NoteDrawnScale(float /*pixelsPerUnit*/) {}
    /// Told ahead, as a tween or a clip begins to enlarge a node at or above it, that it will be drawn at up to that
    /// many units of its canvas to a unit of its own node. A mesh that tells its picture's texels to a unit asks the
    /// picture for the detail of that size.
    virtual void ForeseeScale(float canvasUnitsPerUnit);
    /// Tells the graphics at and below `node` how large they will be drawn once its local scale reaches `largest`,
    /// where that enlarges it from `from`, its scale before the tween or the clip that tells. Walks what lies below the
    /// node, drawn or not.
    static void ForeseeScaleBelow(Node& node, Vec3 largest, Vec3 from);
    /// Has each state in which the screen's canvas would draw the graphics at and below `node` drawn once ahead
    /// (`DrawAhead`), but for the rounded corners of masks and what is switched off below it: without a GPU, the first
    /// drawing in a state compiles for milliseconds. For what is about to be shown, such as a popup that is readied,
    /// which may be switched off itself.
    static void DrawAheadBelow(Node& node);
    /// Tells the pictures of the graphics at and below `node` whose meshes are built, but for what is switched off
    /// below it, the detail at which each draws its picture at its node's own size, as its drawing would: for a
    /// readying of what was laid out and shown before, so that a picture that was let go meanwhile and forgot its
    /// drawings (`DrawnDetail::Forget`) is readied with the detail that the showing shows.
    static void NoteDetailBelow(Node& node);

protected:
    explicit Graphic(Color color = {}) : _color(color) {}

    /// `mesh` is empty. It must not change the scene.
    virtual void BuildMesh(UiMesh& mesh) = 0;
    virtual std::optional<Rect> OpaqueRect() const { return std::nullopt; }

    void OnRectChanged() override { SetMeshDirty(); }

private:
    Color _color;
    bool _takesTaps = false;
    bool _isMeshDirty = true;
    UiMesh _mesh;
    Rect _meshBounds;
    KELMORA_COMPONENT(Graphic, Named("Color", _color), Named("TakesTaps", _takesTaps))
};

} // namespace kelmora
