#pragma once

#include "engine/render/impl/edge_smoother.hpp"
#include "engine/render/impl/mesh_shaders.hpp"
#include "engine/render/impl/placed_surface.hpp"

namespace kelmora {

/// In software, leaves out the solid triangles that the others hide, for as long as the view stays as it is.
///
/// Once a camera has looked at the same place for a few frames, the solids that have stopped changing are drawn once
/// more aside, each triangle with its number as its colour, and from then on only those of their triangles whose
/// numbers are left in that picture are drawn. A triangle that is nowhere the nearest changes no pixel when it is left
/// out, also among things that move, so the picture stays the same to the pixel: for that the look takes the frame's
/// viewport, scissor, depth test and order, and the same positions (see `ClipMatrixOf`). What it found is dropped as
/// soon as the view changes, or one of the surfaces that took part changes, goes, or comes in another order.
///
/// The look is drawn after one frame and read before the next, so that the rasteriser fills it in between; at once
/// when another camera has drawn over it before it was read.
class OcclusionCuller {
public:
    /// Where one camera draws its solids.
    struct Setup {
        View Camera;
        Gl::Viewport MeshViewport;
        Gl::Viewport Scissor;

        bool IsSameAs(const Setup& other) const;
    };

    OcclusionCuller();

    /// Before the camera begins: takes in what the look after the last frame found, if there was one. `solids` are this
    /// frame's, in the order of the world's surfaces.
    void TakeLook(const View& view, std::span<const PlacedSurface* const> solids, EdgeSmoother& smoother);
    /// Adds the triangles of `solids` to their batches' next draw. `sync` is the world's count of syncs.
    void AddTriangles(const Setup& setup, std::span<const PlacedSurface* const> solids, int64_t sync);
    /// After the camera has drawn: starts a look if one is due, in the smoother's scratch buffers. `batches` are in the
    /// order in which they were drawn. Leaves the framebuffer and the viewport as they were.
    void LookIfDue(const std::map<BatchKey, MeshBatch>& batches, EdgeSmoother& smoother);

private:
    struct Participant {
        const PlacedSurface* Surface = nullptr;
        int64_t ChangedIn = 0;
        /// The number of its first visible triangle in the look.
        uint32_t FirstNumber = 0;
        /// Of its visible triangles, those that are nearest on some pixel.
        std::vector<uint32_t> Shown;
    };

    bool IsParticipant(size_t place, const PlacedSurface* surface) const;
    bool StillHolds(std::span<const PlacedSurface* const> solids) const;
    bool IsSettled(const PlacedSurface& surface) const { return _sync - surface.ChangedIn() >= SETTLED_SYNCS; }
    /// Into the smoother's scratch buffers, with the look's viewport and scissor.
    void DrawNumbered(std::span<const Vec3> corners, EdgeSmoother& smoother);
    /// Keeps of each participant the triangles whose numbers are left in the smoother's scratch buffer.
    void ReadLook(EdgeSmoother& smoother);
    /// Gives for each of `triangles` whether its number is left in the bound framebuffer.
    std::vector<uint8_t> ReadNumbers(size_t triangles) const;

    static constexpr int64_t SETTLED_SYNCS = 30;

    Setup _setup;
    int _stillFrames = 0;
    int64_t _sync = 0;
    /// In the order of the world's surfaces; empty while nothing is known.
    std::vector<Participant> _participants;
    /// This frame's solids, for a look after it.
    std::vector<const PlacedSurface*> _solids;
    bool _isLookDue = false;
    /// Where the look that is yet to be read was drawn, with the count of its triangles.
    const EdgeSmoother* _lookedInto = nullptr;
    size_t _lookedAt = 0;
    bool _readsAtOnce = false;
    Gl::Program _numbering;
    Gl::Geometry _corners;
};

} // namespace kelmora
