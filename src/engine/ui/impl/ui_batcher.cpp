/*
 * Turns display items into world-space vertices and sorted indices between Open and Finish. Add
 * drops what is too faint, masked away or off the screen, then puts the item's indices into a
 * batch and its vertices into one shared array. Finish strings the batches' indices together,
 * uploads once and draws each batch from its own run. Add needs the view that Open sets, and that
 * view also marks the batcher as open.
 */
#include "engine/ui/impl/ui_batcher.hpp"

#include "engine/ui/graphic.hpp"

namespace kelmora {
namespace {

// Half of one step in 8 bits of alpha.
constexpr float FAINTEST_ALPHA = 0.5f / 255;

// Boxes that merely touch do not overlap: 0 to 10 and 10 to 20 can still share a batch across what
// lies between.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

// The weights match those in the fragment shader, so plain shapes and pictures grey alike.
Color Greyed(Color color, float amount) {
    const float grey = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    return Lerp(color, {grey, grey, grey, color.A}, amount);
}

float PixelsPerUnit(const Viewpoint& view, const Mat4& placement) {
    const Vec2 pivot = view.ToScreen(Vec3(placement[3]));
    return std::max(glm::distance(view.ToScreen(Vec3(placement * Vec4(1, 0, 0, 1))), pivot),
                    glm::distance(view.ToScreen(Vec3(placement * Vec4(0, 1, 0, 1))), pivot));
}

} // namespace

void UiBatcher::Open(const Viewpoint& view, const Mat4& viewProjection) {
    _view = view;
    _viewProjection = viewProjection;
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void UiBatcher::Add(const DisplayItem& item) {
    if (item.Opacity() < FAINTEST_ALPHA) {
        return;
    }
    const float pixelsPerUnit = PixelsPerUnit(*_view, item.Owner->WorldMatrix());
    item.Drawn->NoteDrawnScale(pixelsPerUnit);
    const MaskCutter::Result cut = _cutter.Cut(item);
    if (!cut.Mesh || cut.Mesh->Indices.empty()) {
        return;
    }
    if (cut.Mesh->Picture && cut.Mesh->TexelsPerUnit > 0 && pixelsPerUnit > 0) {
        // With 2 texels and 4 pixels to a unit this notes 0.5. It is noted before the test against
        // the viewport, so items off the screen report too.
        cut.Mesh->Picture->NoteDrawnTexelsPerPixel(cut.Mesh->TexelsPerUnit / pixelsPerUnit);
    }
    const std::optional<Rect> area = _view->ScreenBounds(item.Owner->WorldMatrix(), cut.Bounds);
    if (!area || !Overlap(*area, _view->Viewport())) {
        return;
    }
    const UiMesh& mesh = *cut.Mesh;
    Batch& batch = BatchFor(DrawStateOf(mesh, cut.Corners.has_value()), *area);
    batch.Areas.push_back(*area);
    // Read before AddVertices appends: a mesh's indices count from its own first vertex, so with 4
    // vertices gathered, index 2 becomes 6.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const uint32_t index : mesh.Indices) {
        batch.Indices.push_back(first + index);
    }
    AddVertices(item, cut);
}

void UiBatcher::Finish() {
    _view.reset();
    if (_batches.empty()) {
        return;
    }
    for (const Batch& batch : _batches) {
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    _device.Upload(_vertices, _indices);
    size_t first = 0;
    for (const Batch& batch : _batches) {
        _device.Draw(batch.State, _viewProjection, first, batch.Indices.size());
        first += batch.Indices.size();
    }
}

// Walks back from the newest batch and keeps the oldest match, stopping at the first batch that
// holds something beneath the new area. That batch may itself be joined, since its indices are
// drawn in order. With a picture batch and then a text batch, a new picture that overlaps the text
// gets a third batch, but otherwise joins the first. The reference holds until the next batch is
// added.
UiBatcher::Batch& UiBatcher::BatchFor(const DrawState& state, const Rect& area) {
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->State == state) {
            earliest = &*batch;
        }
        if (std::ranges::any_of(batch->Areas, [&](const Rect& other) { return Overlap(area, other); })) {
            break;
        }
    }
    return earliest ? *earliest : _batches.emplace_back(state);
}

void UiBatcher::AddVertices(const DisplayItem& item, const MaskCutter::Result& cut) {
    const UiMesh& mesh = *cut.Mesh;
    const InheritedLook& look = item.Look;
    const Mat4& world = item.Owner->WorldMatrix();
    const glm::mat3 toWorld{Vec3(world[0]), Vec3(world[1]), Vec3(world[3])};
    const Color tint = item.Drawn->MeshTint() * Color{look.Brightness, look.Brightness, look.Brightness, look.Alpha};
    // A picture's colours are not known until it is sampled, so its greying is left to the shader.
    const bool greysVertices = look.Greyscale > 0 && !mesh.Picture;

    for (const UiVertex& vertex : mesh.Vertices) {
        const Vec3 point(vertex.Position, 1);
        const Color color = vertex.Tint * tint;
        Color32 packed = Color32::Premultiplied(greysVertices ? Greyed(color, look.Greyscale) : color);
        // With premultiplied blending, colour without alpha adds to what lies beneath and hides
        // none of it. Additive meshes thus need no draw state of their own.
        packed.A = mesh.IsAdditive ? 0 : packed.A;
        const Vec2 extra = mesh.IsText ? vertex.Edge : Vec2(look.Greyscale, 0);
        const Vec4 corners = cut.Corners ? Vec4(cut.Corners->ToMask * point, cut.Corners->CornerCenter) : Vec4(0);
        _vertices.push_back({toWorld * point, packed, vertex.Uv, extra, corners});
    }
}

} // namespace kelmora
