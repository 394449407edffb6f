#pragma once

#include "engine/graphics/drawable.hpp"
#include "engine/ui/canvas.hpp"

namespace kelmora {

/// Stands for a camera or world canvas among the things that cameras draw. The canvas adds it to its own node.
class CanvasSurface final : public Drawable {
public:
    Ref<Canvas> Shown;

    void Draw(DrawPass& pass) override;
    void KeepInUse() override;
    bool IsSeenBy(const Camera& camera) const override;
    int SortOrder() const override { return Shown ? Shown->SortOrder() : 0; }
};

} // namespace kelmora
