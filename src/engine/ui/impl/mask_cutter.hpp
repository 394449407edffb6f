#pragma once

#include "engine/ui/impl/display_list.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace kelmora {

/// The rounded corners of a mask, which a shader cuts. Lengths are in corner radii.
struct Rounding {
    /// From a graphic's own space to one whose origin is the mask's middle.
    glm::mat3x2 ToMask{0};
    /// From there to the centre of a corner.
    Vec2 CornerCenter{0};
};

/// Cuts meshes to the straight edges of their masks. Keep one, as it reuses its memory.
class MaskCutter {
public:
    struct Result {
        /// Null when nothing is left. Good until the next call.
        const UiMesh* Mesh = nullptr;
        Rect Bounds;
        std::optional<Rounding> Corners;
    };

    Result Cut(const DisplayItem& item);

private:
    void CutTo(const Mask& mask, const Node& owner, Result& result);

    UiMesh _scratch;
};

} // namespace kelmora
