/*
 * Keeps the surfaces of enabled renderers placed in vertex batches and reports where shadows
 * change. `Sync` first drops expired holds and restores lost vertices, then updates and lists what
 * is enabled, sweeps out entries neither listed nor held, and sends the batches. `PlaceAhead`
 * fills the same table early and counts a hold on each entry, which the sweep respects. Placed
 * surfaces take their room from a batch, so entries go before batches do.
 */
#include "engine/render/impl/mesh_world.hpp"

#include "engine/core/engine.hpp"
#include "engine/scene/enabled_list.hpp"
#include "engine/time/time.hpp"

namespace kelmora {

void MeshWorld::Sync() {
    // Counted first, so that whatever is placed or changed below carries this sync's number.
    ++_syncs;
    _listed.clear();
    LetGoOfDroppedHolds();
    // A batch whose vertices went with their context has its surfaces placed again.
    for (auto& [key, batch] : _batches) {
        // Has to come before the updates, which return early for an unchanged surface and would
        // leave its vertices missing.
        if (batch.TakeLoss()) {
            for (auto& [surface, entry] : _entries) {
                if (entry.Placed && &entry.Placed->Batch() == &batch) {
                    entry.Placed->Place();
                }
            }
        }
    }
    for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All()) {
        for (const Surface& surface : renderer->Surfaces()) {
            if (auto state = SurfaceState::Of(*renderer, surface)) {
                Entry& entry = _entries[&surface];
                Update(entry, std::move(*state));
                entry.IsCurrent = true;
                // Needed for a surface placed ahead: `Update` finds it unchanged and reports
                // nothing, yet its shadow begins now.
                if (!std::exchange(entry.IsListed, true)) {
                    ReportShadow(*entry.Placed);
                }
                // The pointer survives later insertions, since an `unordered_map` keeps its
                // elements where they are when it grows.
                _listed.push_back(&*entry.Placed);
            }
        }
    }

    for (auto& [surface, entry] : _entries) {
        // Reading the mark also clears it for the next sync.
        if (std::exchange(entry.IsCurrent, false)) {
            continue;
        }
        if (entry.Holds == 0) {
            // A held surface keeps its room instead and only leaves the list, with one report as
            // it does.
            Withdraw(entry);
        } else if (std::exchange(entry.IsListed, false)) {
            ReportShadow(*entry.Placed);
        }
    }
    std::erase_if(_entries, [](const auto& item) { return !item.second.Placed; });
    std::erase_if(_batches, [](const auto& item) { return item.second.IsEmpty(); });
    const double sparseBefore = Time::Real() - SPARSE_PATIENCE;
    // Placing a batch anew costs some milliseconds, which a frame that has enough to do is spared.
    const bool isHeld = Engine::Current().IsDeferrableWorkHeld();
    for (auto& [key, batch] : _batches) {
        if (batch.IsSparseSince(sparseBefore) && !isHeld) {
            PlaceAgain(batch);
        }
        batch.Send();
    }
}

std::vector<BatchKey> MeshWorld::PlaceAhead(std::span<const MeshRenderer* const> renderers,
                                            std::weak_ptr<const void> hold) {
    PlacedAhead& placed = _placedAhead.emplace_back(PlacedAhead{.Hold = std::move(hold)});
    std::vector<BatchKey> keys;
    for (const MeshRenderer* renderer : renderers) {
        for (const Surface& surface : renderer->Surfaces()) {
            if (auto state = SurfaceState::Of(*renderer, surface)) {
                Entry& entry = _entries[&surface];
                Update(entry, std::move(*state));
                ++entry.Holds;
                placed.Surfaces.push_back(&surface);
                keys.push_back(entry.Placed->State().Key);
            }
        }
    }
    // Without a context the vertices stay in the batches until the next `Sync` sends them.
    if (Gl::HasContext()) {
        for (auto& [key, batch] : _batches) {
            batch.Send();
        }
    }
    return keys;
}

// Only lowers the counts. The sweep at the end of the same `Sync` removes what nobody holds, so a
// surface listed by then stays placed.
void MeshWorld::LetGoOfDroppedHolds() {
    std::erase_if(_placedAhead, [this](const PlacedAhead& placed) {
        if (!placed.Hold.expired()) {
            return false;
        }
        for (const Surface* surface : placed.Surfaces) {
            if (const auto entry = _entries.find(surface); entry != _entries.end()) {
                entry->second.Holds = std::max(entry->second.Holds - 1, 0);
            }
        }
        return true;
    });
}

void MeshWorld::Update(Entry& entry, SurfaceState state) {
    std::optional<PlacedSurface>& placed = entry.Placed;
    if (placed && placed->State() == state) {
        return;
    }
    // Another geometry or key needs other room or another batch, so the surface is taken out and
    // placed anew.
    if (!placed || placed->State().Geometry != state.Geometry || placed->State().Key != state.Key) {
        Withdraw(entry);
        MeshBatch& batch = _batches[state.Key];
        ReportShadow(placed.emplace(std::move(state), batch, _syncs));
    } else if (placed->State().CastsSameShadowAs(state)) {
        placed->SetState(std::move(state), _syncs);
    } else {
        // Reported before and after the change, so that both the place the shadow leaves and the
        // one it reaches are known.
        ReportShadow(*placed);
        placed->SetState(std::move(state), _syncs);
        ReportShadow(*placed);
    }
}

// All surfaces are taken out before the first is put back, because a batch's end returns to 0 only
// when it is empty. Each goes back into the same entry, so pointers already listed still lead to
// it.
void MeshWorld::PlaceAgain(MeshBatch& batch) {
    std::vector<std::pair<Entry*, SurfaceState>> placed;
    for (auto& [surface, entry] : _entries) {
        if (entry.Placed && &entry.Placed->Batch() == &batch) {
            placed.emplace_back(&entry, entry.Placed->State());
            entry.Placed.reset();
        }
    }
    // The batch is empty now, and takes them one after another from its start. Their shadows stay as they were.
    for (auto& [entry, state] : placed) {
        entry->Placed.emplace(std::move(state), batch, _syncs);
    }
}

void MeshWorld::Withdraw(Entry& entry) {
    entry.IsListed = false;
    if (entry.Placed) {
        // Must precede the reset, as the report needs the surface's state.
        ReportShadow(*entry.Placed);
        entry.Placed.reset();
    }
}

void MeshWorld::ReportShadow(const PlacedSurface& surface) const {
    if (surface.State().CastsShadows) {
        ShadowChanged.Raise(surface);
    }
}

} // namespace kelmora
