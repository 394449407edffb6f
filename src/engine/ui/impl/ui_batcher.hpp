#pragma once

#include "engine/ui/impl/mask_cutter.hpp"
#include "engine/ui/impl/ui_device.hpp"

namespace kelmora {

/// Gathers graphics into few draw calls: each joins an earlier batch of its kind, unless something that it overlaps is
/// drawn in between.
class UiBatcher {
public:
    bool IsOpen() const { return _view.has_value(); }
    void Open(const Viewpoint& view, const Mat4& viewProjection);
    void Add(const DisplayItem& item);
    /// Draws what has gathered.
    void Finish();

private:
    struct Batch {
        DrawState State;
        std::vector<uint32_t> Indices;
        /// Of its graphics, on the screen.
        std::vector<Rect> Areas;
    };

    Batch& BatchFor(const DrawState& state, const Rect& area);
    void AddVertices(const DisplayItem& item, const MaskCutter::Result& cut);

    std::optional<Viewpoint> _view;
    Mat4 _viewProjection{1};
    std::vector<Batch> _batches;
    std::vector<DeviceVertex> _vertices;
    std::vector<uint32_t> _indices;
    MaskCutter _cutter;
    UiDevice _device;
};

} // namespace kelmora
