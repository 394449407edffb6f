#include "engine/render/impl/mesh_batch.hpp"

#include "engine/time/time.hpp"

namespace kelmora {
namespace {

/// Less room to spare than this is not worth placing every surface of a batch again: what a few moving things take.
constexpr uint32_t LEAST_SPARE_VERTICES = 4096;

} // namespace

MeshBatch::MeshBatch() : _geometry(sizeof(WorldVertex), VertexLayout()) {}

std::vector<Gl::Attribute> MeshBatch::VertexLayout() {
    return {{3, GL_FLOAT, offsetof(WorldVertex, Position)},     {4, GL_BYTE, offsetof(WorldVertex, Normal)},
            {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, Tint)}, {4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, Emission)},
            {2, GL_FLOAT, offsetof(WorldVertex, Uv)},           {2, GL_FLOAT, offsetof(WorldVertex, LightmapUv)}};
}

MeshBatch::Range MeshBatch::Allocate(uint32_t count) {
    uint32_t first = 0;
    auto next = _used.begin();
    for (; next != _used.end() && next->First - first < count; ++next) {
        first = next->First + next->Count;
    }
    _end = std::max(_end, first + count);
    _usedCount += count;
    const Range taken = *_used.insert(next, {first, count});
    NoteSparseness();
    return taken;
}

void MeshBatch::Free(Range range) {
    _used.erase(std::ranges::lower_bound(_used, range.First, {}, &Range::First));
    _usedCount -= range.Count;
    if (_used.empty()) {
        // What was edited and not yet sent went with its ranges, which may now lie beyond the room.
        _end = 0;
        _edited.clear();
        _editedRanges.clear();
    }
    NoteSparseness();
}

bool MeshBatch::IsSparseSince(double time) const {
    return _sparseSince && *_sparseSince < time;
}

void MeshBatch::NoteSparseness() {
    const uint32_t spare = _end - _usedCount;
    if (spare <= std::max(_usedCount, LEAST_SPARE_VERTICES)) {
        _sparseSince.reset();
    } else if (!_sparseSince) {
        _sparseSince = Time::Real();
    }
}

std::span<WorldVertex> MeshBatch::Edit(Range range) {
    const size_t start = _edited.size();
    _edited.resize(start + range.Count);
    if (!_editedRanges.empty() && _editedRanges.back().First + _editedRanges.back().Count == range.First) {
        _editedRanges.back().Count += range.Count;
    } else {
        _editedRanges.push_back(range);
    }
    return std::span(_edited).subspan(start, range.Count);
}

bool MeshBatch::TakeLoss() {
    if (_sentCount == 0 || _geometry.IsUploaded()) {
        return false;
    }
    _sentCount = 0;
    return true;
}

void MeshBatch::Send() {
    if (!_geometry.IsUploaded() || _sentCount != _end) {
        _geometry.ResizeVertices(_end);
        _sentCount = _end;
    }
    for (size_t sent = 0; const Range& range : _editedRanges) {
        _geometry.UpdateVertices(range.First, std::as_bytes(std::span(_edited).subspan(sent, range.Count)));
        sent += range.Count;
    }
    // What a whole city placed goes; what a few moving things place each frame keeps its room.
    constexpr size_t KEPT_ROOM = 4096;
    _edited.clear();
    _editedRanges.clear();
    if (_edited.capacity() > KEPT_ROOM) {
        std::vector<WorldVertex>().swap(_edited);
    }
}

void MeshBatch::Draw() {
    Send();
    _geometry.UploadIndices(Indices);
    _geometry.Draw(0, Indices.size());
    Indices.clear();
}

} // namespace kelmora
