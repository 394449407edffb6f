#include "engine/render/impl/mesh_world.hpp"

#include "engine/scene/enabled_list.hpp"

namespace kelmora {

void MeshWorld::Sync() {
    ++_syncs;
    _listed.clear();
    // A batch whose vertices went with their context has its surfaces placed again.
    for (auto& [key, batch] : _batches) {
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
                _listed.push_back(&*entry.Placed);
            }
        }
    }

    for (auto& [surface, entry] : _entries) {
        if (!std::exchange(entry.IsCurrent, false)) {
            Withdraw(entry);
        }
    }
    std::erase_if(_entries, [](const auto& item) { return !item.second.Placed; });
    std::erase_if(_batches, [](const auto& item) { return item.second.IsEmpty(); });
    for (auto& [key, batch] : _batches) {
        batch.Send();
    }
}

void MeshWorld::Update(Entry& entry, SurfaceState state) {
    std::optional<PlacedSurface>& placed = entry.Placed;
    if (placed && placed->State() == state) {
        return;
    }
    if (!placed || placed->State().Geometry != state.Geometry || placed->State().Key != state.Key) {
        Withdraw(entry);
        MeshBatch& batch = _batches[state.Key];
        ReportShadow(placed.emplace(std::move(state), batch, _syncs));
    } else if (placed->State().CastsSameShadowAs(state)) {
        placed->SetState(std::move(state), _syncs);
    } else {
        ReportShadow(*placed);
        placed->SetState(std::move(state), _syncs);
        ReportShadow(*placed);
    }
}

void MeshWorld::Withdraw(Entry& entry) {
    if (entry.Placed) {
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
