#include "engine/animation/resting_value.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {
namespace {

// Unlike the local position, the anchored one stays as it is when the parent is resized.
Vec3 PlaceOf(const Node& node) {
    const RectTransform* rect = node.RectOrNull();
    return rect ? Vec3(rect->AnchoredPosition(), node.LocalPosition().z) : node.LocalPosition();
}

} // namespace

void Displacement::Apply(Node& node, Vec3 offset) {
    const Vec3 place = _place.Find(PlaceOf(node)) + offset;
    node.SetLocalPosition(place);
    if (RectTransform* rect = node.RectOrNull()) {
        rect->SetAnchoredPosition(place);
    }
    _place.NoteShown(PlaceOf(node));
}

} // namespace kelmora
