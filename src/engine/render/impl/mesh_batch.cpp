#include "engine/render/impl/mesh_batch.hpp"

namespace kelmora {

MeshBatch::MeshBatch()
    : _geometry(sizeof(WorldVertex), {{3, GL_FLOAT, offsetof(WorldVertex, Position)},
                                      {4, GL_BYTE, offsetof(WorldVertex, Normal)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, Tint)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, Emission)},
                                      {2, GL_FLOAT, offsetof(WorldVertex, Uv)},
                                      {2, GL_FLOAT, offsetof(WorldVertex, LightmapUv)}}) {}

MeshBatch::Range MeshBatch::Allocate(uint32_t count) {
    uint32_t first = 0;
    auto next = _used.begin();
    for (; next != _used.end() && next->First - first < count; ++next) {
        first = next->First + next->Count;
    }
    _vertices.resize(std::max<size_t>(_vertices.size(), first + count));
    return *_used.insert(next, {first, count});
}

void MeshBatch::Free(Range range) {
    _used.erase(std::ranges::lower_bound(_used, range.First, {}, &Range::First));
}

std::span<WorldVertex> MeshBatch::Edit(Range range) {
    _firstStale = std::min(_firstStale, range.First);
    _endOfStale = std::max(_endOfStale, range.First + range.Count);
    return std::span(_vertices).subspan(range.First, range.Count);
}

void MeshBatch::Draw() {
    if (!_geometry.IsUploaded() || _uploadedCount != _vertices.size()) {
        _geometry.UploadVertices(std::as_bytes(std::span(_vertices)));
        _uploadedCount = _vertices.size();
    } else if (_firstStale < _endOfStale) {
        _geometry.UpdateVertices(_firstStale, std::as_bytes(Read({_firstStale, _endOfStale - _firstStale})));
    }
    _firstStale = UINT32_MAX;
    _endOfStale = 0;

    _geometry.UploadIndices(Indices);
    _geometry.Draw(0, Indices.size());
    Indices.clear();
}

} // namespace kelmora
