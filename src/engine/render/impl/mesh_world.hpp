#pragma once

#include "engine/render/impl/placed_surface.hpp"

#include <map>

namespace kelmora {

/// Mirrors the enabled mesh renderers in batches of world-space vertices, and redoes only what has changed. A batch
/// whose room on the device has been sparse for `SPARSE_PATIENCE` s has its surfaces placed again from its
/// start, in a frame that holds no deferrable work (`Engine::HoldDeferrableWork`), and the room shrinks to what they
/// take: so that the room that a city's scenery took beside the last one's, as one replaced the other, does not stay
/// for the rest of the game.
class MeshWorld {
public:
    /// Long enough that what leaves a batch for a moment and comes back finds its room, since placing anew costs
    /// some milliseconds.
    static constexpr double SPARSE_PATIENCE = 10;

    /// Raised for a caster's old and new place.
    Signal<const PlacedSurface&> ShadowChanged;

    void Sync();
    /// Places the surfaces of renderers that are not shown yet, so that the sync which first lists them places
    /// nothing; they stay placed, unlisted, while `hold` lives, and go at the first sync after it unless listed by
    /// then. Gives the keys of what it placed.
    std::vector<BatchKey> PlaceAhead(std::span<const MeshRenderer* const> renderers, std::weak_ptr<const void> hold);

    /// In the order in which their renderers were enabled.
    const std::vector<const PlacedSurface*>& Surfaces() const { return _listed; }
    std::map<BatchKey, MeshBatch>& Batches() { return _batches; }
    /// How many times `Sync` was called; a surface's `ChangedIn` is one of these.
    int64_t Syncs() const { return _syncs; }

private:
    struct Entry {
        std::optional<PlacedSurface> Placed;
        bool IsCurrent = false;
        /// In the last sync's list; a surface that enters or leaves it changes the shadows.
        bool IsListed = false;
        /// How many placings ahead hold it.
        int Holds = 0;
    };

    struct PlacedAhead {
        std::weak_ptr<const void> Hold;
        std::vector<const Surface*> Surfaces;
    };

    void LetGoOfDroppedHolds();

    void Update(Entry& entry, SurfaceState state);
    void PlaceAgain(MeshBatch& batch);
    void Withdraw(Entry& entry);
    void ReportShadow(const PlacedSurface& surface) const;

    std::map<BatchKey, MeshBatch> _batches;
    /// The address only tells entries apart; one that is used again is compared like any other.
    std::unordered_map<const Surface*, Entry> _entries;
    std::vector<const PlacedSurface*> _listed;
    std::vector<PlacedAhead> _placedAhead;
    int64_t _syncs = 0;
};

} // namespace kelmora
