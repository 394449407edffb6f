/*
 * Keeps a queue of named draws and runs them between frames, so that their cost falls outside the
 * frame that needs them. Add queues a draw, and the handler that Queue registers passes the time
 * limit to RunUntil. A draw reaches the shared scratch through BindTarget and StandIn, and
 * DrawTriangle issues the geometry. The scratch is made when first asked for and dropped once the
 * queue is empty.
 */
#include "engine/graphics/draw_ahead.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/graphics/render_target.hpp"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>

namespace kelmora::DrawAhead {
namespace {

/// What the draws between two frames may take, beyond the first. A drawing in a new state compiles for a few
/// milliseconds, so that this is mostly one draw.
constexpr std::chrono::microseconds BUDGET{3000};
constexpr Vec2i TARGET_SIZE{4, 4};
/// The library compiles apart for a texture whose sides are powers of two, as an atlas page's may be.
constexpr Vec2i STAND_IN_SIZE{5, 3};

/// The targets and stand-ins, while there are draws to run.
struct Scratch {
    RenderTarget Color{TARGET_SIZE};
    Gl::Handle ColorFramebuffer{Gl::Kind::Framebuffer};
    Gl::Handle ColorAndDepthFramebuffer{Gl::Kind::Framebuffer};
    Gl::Handle DepthBuffer{Gl::Kind::Renderbuffer};
    std::map<Sampled, std::unique_ptr<Texture>> StandIns;

    // Both framebuffers share the one colour target, and only the second has depth. The second is
    // left bound at the end, which is why BindTarget fetches the scratch before it binds its own
    // choice.
    Scratch() {
        glBindRenderbuffer(GL_RENDERBUFFER, DepthBuffer.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, TARGET_SIZE.x, TARGET_SIZE.y);
        glBindFramebuffer(GL_FRAMEBUFFER, ColorFramebuffer.Name());
        Color.Attach();
        glBindFramebuffer(GL_FRAMEBUFFER, ColorAndDepthFramebuffer.Name());
        Color.Attach();
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer.Name());
    }

    bool IsUsable() const { return static_cast<bool>(ColorFramebuffer); }
};

struct Queue final : Object {
    Queue() {
        Engine::Current().BetweenFrames.Add(this, [this] {
            // Without a context the draws stay queued for a later frame.
            if (!Draws.empty() && Gl::HasContext()) {
                RunUntil(std::chrono::steady_clock::now() + BUDGET);
            }
        });
    }

    std::deque<std::pair<std::string, Draw>> Draws;
    /// Of the draws queued.
    std::set<std::string, std::less<>> Names;
    std::unique_ptr<Scratch> Scratch;
};

Queue& TheQueue() {
    return Engine::System<Queue>();
}

Scratch& TheScratch() {
    std::unique_ptr<Scratch>& scratch = TheQueue().Scratch;
    if (!scratch || !scratch->IsUsable()) {
        scratch = std::make_unique<Scratch>();
    }
    return *scratch;
}

} // namespace

void Add(std::string name, Draw draw) {
    Queue& queue = TheQueue();
    // The set takes a copy, which leaves the name free to be moved into the queue below. For a
    // name already queued, the earlier draw stays and the new one is dropped.
    if (queue.Names.insert(name).second) {
        queue.Draws.emplace_back(std::move(name), std::move(draw));
    }
}

size_t Pending() {
    return TheQueue().Draws.size();
}

void RunUntil(std::chrono::steady_clock::time_point end) {
    Queue& queue = TheQueue();
    while (!queue.Draws.empty()) {
        // The entry leaves the queue and the set before it runs, so a draw may itself call Add,
        // even under its own name.
        const auto [name, draw] = std::move(queue.Draws.front());
        queue.Draws.pop_front();
        queue.Names.erase(name);
        Guarded(draw);
        // Checked after the draw, so one runs even when the time has already passed. With 3 ms and
        // draws of 2 ms each, the second ends at 4 ms and the loop stops there.
        if (std::chrono::steady_clock::now() >= end) {
            break;
        }
    }
    // What is drawn next sets its own state, but for these.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    if (queue.Draws.empty()) {
        queue.Scratch.reset();
    }
}

void BindTarget(Target target) {
    Scratch& scratch = TheScratch();
    const Gl::Handle& framebuffer =
        target == Target::Color ? scratch.ColorFramebuffer : scratch.ColorAndDepthFramebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glDisable(GL_SCISSOR_TEST);
    Gl::SetViewport({.Size = TARGET_SIZE});
}

std::string Sampled::Name() const {
    // The flags print as 0 or 1, so a filter of value 1 with power-of-two sides and colours gives
    // "110".
    return fmt::format("{}{:d}{:d}", static_cast<int>(Filter), IsPowerOfTwo, IsAlphaAlone);
}

std::vector<std::optional<Sampled>> WaysOfSampling(const Texture* picture) {
    if (!picture) {
        return {std::nullopt};
    }
    // A power of two has a single bit set: 4 & 3 is 0, while 5 & 4 is 4.
    const auto isPowerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
    const FilterMode filter = picture->Filter();
    const bool isPowerOfTwoSized = isPowerOfTwo(picture->Width()) && isPowerOfTwo(picture->Height());
    if (const std::optional<bool> isAlphaAlone = picture->IsAlphaAlone()) {
        return {Sampled{filter, isPowerOfTwoSized, *isAlphaAlone}};
    }
    return {Sampled{filter, isPowerOfTwoSized, false}, Sampled{filter, isPowerOfTwoSized, true}};
}

Texture& StandIn(const Sampled& sampled) {
    // The first request for a kind inserts a null pointer, filled below; later requests share that
    // texture. The reference holds only as long as the scratch, so a draw should fetch it anew
    // each time it runs.
    std::unique_ptr<Texture>& texture = TheScratch().StandIns[sampled];
    if (!texture) {
        const Vec2i size = sampled.IsPowerOfTwo ? TARGET_SIZE : STAND_IN_SIZE;
        // White, as a picture it goes as its alpha alone.
        texture = sampled.IsAlphaAlone ? Texture::LikePicture(Bitmap(size, Color32{}))
                                       : std::make_unique<Texture>(Bitmap(size, Color32{}));
        texture->SetFilter(sampled.Filter);
    }
    return *texture;
}

void DrawTriangle(size_t stride, const std::vector<Gl::Attribute>& layout) {
    Gl::Geometry geometry(stride, layout);
    // Zeroed bytes make the three vertices equal whatever the layout, hence no area. A stride of
    // 20 takes 60 bytes.
    const std::vector<std::byte> vertices(3 * stride, std::byte{0});
    constexpr std::array<uint32_t, 3> INDICES = {0, 1, 2};
    geometry.UploadVertices(vertices);
    geometry.UploadIndices(INDICES);
    geometry.Draw(0, INDICES.size());
}

} // namespace kelmora::DrawAhead
