#pragma once

#include "engine/render/impl/placed_surface.hpp"

#include <map>

namespace kelmora {

/// Mirrors the enabled mesh renderers in batches of world-space vertices, and redoes only what has changed.
class MeshWorld {
public:
    /// Raised for a caster's old and new place.
    Signal<const PlacedSurface&> ShadowChanged;

    void Sync();

    /// In the order in which their renderers were enabled.
    const std::vector<const PlacedSurface*>& Surfaces() const { return _listed; }
    std::map<BatchKey, MeshBatch>& Batches() { return _batches; }
    /// How many times `Sync` was called; a surface's `ChangedIn` is one of these.
    int64_t Syncs() const { return _syncs; }

private:
    struct Entry {
        std::optional<PlacedSurface> Placed;
        bool IsCurrent = false;
    };

    void Update(Entry& entry, SurfaceState state);
    void Withdraw(Entry& entry);
    void ReportShadow(const PlacedSurface& surface) const;

    std::map<BatchKey, MeshBatch> _batches;
    /// The address only tells entries apart; one that is used again is compared like any other.
    std::unordered_map<const Surface*, Entry> _entries;
    std::vector<const PlacedSurface*> _listed;
    int64_t _syncs = 0;
};

} // namespace kelmora
