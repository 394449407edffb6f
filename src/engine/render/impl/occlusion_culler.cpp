/*
 * Finds the settled solid triangles that others hide, by drawing them with numbers as colours and
 * reading the picture back, and then feeds the shown ones to the batches. A frame runs TakeLook,
 * AddTriangles and LookIfDue in that order: the first reads a pending look, the second fills the
 * batches and decides whether a look is due, the third draws it. They share the list of
 * participants, whose shown triangles stay empty until the look is read, so adding triangles
 * before that would leave them undrawn.
 */
#include "engine/render/impl/occlusion_culler.hpp"

namespace kelmora {
namespace {

/// Frames for which a camera must not have moved before it is worth looking.
constexpr int STILL_FRAMES = 3;
/// Settled triangles that have not taken part in a look, below which a look costs more than it saves.
constexpr size_t LEAST_TRIANGLES = 500;
/// The numbers are read this many rows at a time, into memory that stays mapped.
constexpr int ROWS_PER_READ = 32;

// The corners of triangle n have the ids 3n to 3n + 2, so the division gives them one number, and
// the added 1 keeps 0 for pixels that no triangle covers. Without the invariant qualifier, a
// position could come out slightly different from that of another shader with the same expression.
constexpr const char* NUMBERING_VERTICES = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
flat out highp uint number;
invariant gl_Position;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    number = uint(gl_VertexID / 3 + 1);
})";

// Splits the number into four bytes, the lowest in red, which eight-bit channels hold exactly.
// Number 300 becomes 44, 1, 0, 0, and ReadNumbers puts it together as 44 + 1 * 256.
constexpr const char* NUMBERING_PIXELS = R"(
flat in highp uint number;
out vec4 result;

void main() {
    result = vec4(uvec4(number, number >> 8, number >> 16, number >> 24) & 255u) / 255.0;
})";

/// Restores the bound framebuffer and the viewport when it goes.
class KeptFramebuffer {
public:
    KeptFramebuffer() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
        glGetIntegerv(GL_VIEWPORT, _viewport.data());
    }
    KeptFramebuffer(const KeptFramebuffer&) = delete;
    KeptFramebuffer& operator=(const KeptFramebuffer&) = delete;
    ~KeptFramebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    }

private:
    GLint _framebuffer = 0;
    std::array<GLint, 4> _viewport{};
};

} // namespace

bool OcclusionCuller::Setup::IsSameAs(const Setup& other) const {
    return Camera.ViewProjection == other.Camera.ViewProjection && Camera.Eye == other.Camera.Eye &&
           Camera.ViewportScale == other.Camera.ViewportScale && MeshViewport == other.MeshViewport &&
           Scissor == other.Scissor;
}

OcclusionCuller::OcclusionCuller()
    : _numbering(NUMBERING_VERTICES, NUMBERING_PIXELS), _corners(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

void OcclusionCuller::TakeLook(const View& view, std::span<const PlacedSurface* const> solids, EdgeSmoother& smoother) {
    const EdgeSmoother* lookedInto = std::exchange(_lookedInto, nullptr);
    if (!lookedInto) {
        return;
    }
    // The pointer is compared and not followed, so the smoother behind it need not exist any more.
    // Once a look is lost this way, nothing sets _readsAtOnce back, and later looks are read in
    // the frame that draws them.
    if (lookedInto != &smoother || !smoother.HasScratch()) {
        _readsAtOnce = true;
        _participants.clear();
        return;
    }
    // Viewport and scissor are not known here; AddTriangles drops the result if they turn out to
    // differ.
    const bool isSameView = view.ViewProjection == _setup.Camera.ViewProjection && view.Eye == _setup.Camera.Eye;
    if (isSameView && StillHolds(solids)) {
        ReadLook(smoother);
    } else {
        _participants.clear();
    }
}

void OcclusionCuller::ReadLook(EdgeSmoother& smoother) {
    std::vector<uint8_t> isShown;
    {
        const KeptFramebuffer kept;
        smoother.BindScratch();
        isShown = ReadNumbers(_lookedAt);
    }
    for (Participant& participant : _participants) {
        // Gives the same triangles in the same order as when they were numbered, since neither
        // view nor surface has changed. The place in this list is what ties a number to its
        // triangle.
        const std::span<const uint32_t> visible =
            participant.Surface->VisibleTriangles(_setup.Camera.ViewProjection, _setup.Camera.Eye);
        for (size_t triangle = 0; triangle < visible.size() / 3; ++triangle) {
            if (isShown[participant.FirstNumber + triangle]) {
                const auto corners = visible.subspan(triangle * 3, 3);
                participant.Shown.insert(participant.Shown.end(), corners.begin(), corners.end());
            }
        }
    }
}

void OcclusionCuller::AddTriangles(const Setup& setup, std::span<const PlacedSurface* const> solids, int64_t sync) {
    _sync = sync;
    if (setup.IsSameAs(_setup)) {
        ++_stillFrames;
    } else {
        _setup = setup;
        _stillFrames = 0;
        _participants.clear();
        _lookedInto = nullptr;
    }
    // One missing participant is enough to drop them all, since triangles that it hid may now be
    // seen.
    if (!StillHolds(solids)) {
        _participants.clear();
    }

    size_t place = 0;
    size_t newlySettled = 0;
    for (const PlacedSurface* surface : solids) {
        std::vector<uint32_t>& indices = surface->Batch().Indices;
        if (IsParticipant(place, surface)) {
            const std::vector<uint32_t>& shown = _participants[place++].Shown;
            indices.insert(indices.end(), shown.begin(), shown.end());
            continue;
        }
        const std::span<const uint32_t> visible =
            surface->VisibleTriangles(setup.Camera.ViewProjection, setup.Camera.Eye);
        indices.insert(indices.end(), visible.begin(), visible.end());
        newlySettled += IsSettled(*surface) ? visible.size() / 3 : 0;
    }
    // The first frame of a new setup counts as 0, so a look can come with the fourth at the
    // earliest. Triangles of participants are not counted, so a finished look does not call for
    // another until enough others have settled.
    _isLookDue = _stillFrames >= STILL_FRAMES && newlySettled >= LEAST_TRIANGLES;
    _solids.assign(solids.begin(), solids.end());
}

bool OcclusionCuller::IsParticipant(size_t place, const PlacedSurface* surface) const {
    // The stored pointer is compared and not followed. A new surface at the same address is told
    // apart by its later sync.
    return place < _participants.size() && _participants[place].Surface == surface &&
           _participants[place].ChangedIn == surface->ChangedIn();
}

/// Every surface that took part must still be drawn, unchanged and in the same order; others may have come in between.
/// Only the surfaces drawn now are looked into, since those that took part may be gone.
bool OcclusionCuller::StillHolds(std::span<const PlacedSurface* const> solids) const {
    // Participants A and C hold for the solids A, B, C. For C, A just A is matched, which gives 1
    // of 2. With no participants the answer is true.
    size_t place = 0;
    for (const PlacedSurface* surface : solids) {
        place += IsParticipant(place, surface) ? 1 : 0;
    }
    return place == _participants.size();
}

void OcclusionCuller::LookIfDue(const std::map<BatchKey, MeshBatch>& batches, EdgeSmoother& smoother) {
    if (!std::exchange(_isLookDue, false)) {
        return;
    }
    _participants.clear();
    for (const PlacedSurface* surface : _solids) {
        if (IsSettled(*surface)) {
            _participants.push_back({.Surface = surface, .ChangedIn = surface->ChangedIn()});
        }
    }

    // Numbered in the order in which they are drawn: batch by batch, and within one in the order of the surfaces.
    std::vector<Vec3> corners;
    const View& view = _setup.Camera;
    for (const auto& [key, batch] : batches) {
        for (Participant& participant : _participants) {
            if (&participant.Surface->Batch() == &batch) {
                // Counted from 0, unlike the numbers in the picture. After a surface of 10
                // triangles the next one gets 10, and its third triangle is drawn as number 13 and
                // looked up at index 12.
                participant.FirstNumber = static_cast<uint32_t>(corners.size() / 3);
                for (const uint32_t index : participant.Surface->VisibleTriangles(view.ViewProjection, view.Eye)) {
                    corners.push_back(participant.Surface->WorldPosition(index));
                }
            }
        }
    }

    {
        const KeptFramebuffer kept;
        DrawNumbered(corners, smoother);
    }
    _lookedAt = corners.size() / 3;
    if (_readsAtOnce) {
        ReadLook(smoother);
    } else {
        _lookedInto = &smoother;
    }
}

void OcclusionCuller::DrawNumbered(std::span<const Vec3> corners, EdgeSmoother& smoother) {
    smoother.BindScratch();
    const Gl::Viewport& scissor = _setup.Scissor;
    // The clear obeys the scissor too, so pixels outside keep old contents; ReadNumbers reads the
    // same rectangle and does not meet them.
    glScissor(scissor.Corner.x, scissor.Corner.y, scissor.Size.x, scissor.Size.y);
    glEnable(GL_SCISSOR_TEST);
    Gl::SetMode(Gl::Mode::Solid);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Gl::SetViewport(_setup.MeshViewport);
    _numbering.Use();
    _numbering.Set("viewProjection", ClipMatrixOf(_setup.Camera));
    _corners.UploadVertices(std::as_bytes(corners));
    _corners.DrawVertices(corners.size());
    // The device keeps what it still draws from.
    _corners.UploadVertices({});
    glDisable(GL_SCISSOR_TEST);
    Gl::StartDrawing();
}

std::vector<uint8_t> OcclusionCuller::ReadNumbers(size_t triangles) const {
    std::vector<uint8_t> isShown(triangles);
    const Gl::Viewport& area = _setup.Scissor;
    std::vector<uint32_t> pixels(static_cast<size_t>(area.Size.x) * ROWS_PER_READ);
    uint32_t last = 0;
    for (int row = 0; row < area.Size.y; row += ROWS_PER_READ) {
        const int rows = std::min(ROWS_PER_READ, area.Size.y - row);
        glReadPixels(area.Corner.x, area.Corner.y + row, area.Size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Neighbours mostly show the same triangle.
        for (const uint32_t pixel : std::span(pixels).first(static_cast<size_t>(area.Size.x) * rows)) {
            if (pixel != last) {
                last = pixel;
                // Going through bytes makes the result independent of the machine's byte order.
                // The top byte is widened first, because shifting 128 or more by 24 would overflow
                // an int.
                const auto bytes = std::bit_cast<std::array<uint8_t, 4>>(pixel);
                const uint32_t number =
                    bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
                // Keeps the background's 0 and numbers beyond the look from indexing outside the
                // list.
                if (number > 0 && number <= triangles) {
                    isShown[number - 1] = 1;
                }
            }
        }
    }
    return isShown;
}

} // namespace kelmora
