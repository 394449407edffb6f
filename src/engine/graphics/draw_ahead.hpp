#pragma once

#include "engine/graphics/gl.hpp"
#include "engine/graphics/texture.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Without a GPU the graphics library compiles a program anew for each state in which it is first drawn: the formats of
/// its target, its blending and depth test, and the kind of each texture that it samples (its filter, its wrap, whether
/// it has mipmaps, whether its sides are powers of two). That costs milliseconds on the main thread, in the frame that
/// first draws so, which is often the frame that shows a popup. What is known to come soon is drawn once ahead in each
/// of its states: a triangle of no area into a target of a few pixels, with the program, the mode and stand-ins for the
/// textures of the real drawing. The draws run between frames (`Engine::BetweenFrames`), a few milliseconds' worth and
/// at least one each time, so that no frame waits for them. Each state compiled holds some memory for as long as its
/// program stays linked, so only what is about to be shown is queued, never everything that could be.
namespace kelmora::DrawAhead {

/// The kinds of target that the engine draws into.
enum class Target {
    /// Colour alone, as the frame.
    Color,
    /// Colour, and depth in 24 bits, as a camera's.
    ColorAndDepth,
};

/// Does what the real drawing does, into `BindTarget`'s target, and leaves the state as it likes.
using Draw = std::function<void()>;

/// Queues a draw, unless one of its name is queued still. A name whose draw has run may be queued again by a later
/// readying: what its state compiled then costs nothing to draw with, and its program is used anew, so that it is not
/// let go (`Gl::LetGoOfProgramsUnusedSince`), with what it compiled, between a readying and the showing it readies.
void Add(std::string name, Draw draw);
/// How many draws are queued.
size_t Pending();
/// Runs the queued draws, in their order, until the time is up, and one at least. Needs a context.
void RunUntil(std::chrono::steady_clock::time_point end);

/// Binds a framebuffer of that kind, a few pixels in size, and sets the viewport to it.
void BindTarget(Target target);
/// What the library compiles apart for in a picture that a drawing samples, but for its wrap: its filter, and with it
/// whether it has mipmaps; whether its sides are powers of two; and whether it goes as its alpha alone or as colours
/// (`Texture::IsAlphaAlone`).
struct Sampled {
    FilterMode Filter = FilterMode::Bilinear;
    bool IsPowerOfTwo = false;
    bool IsAlphaAlone = false;

    /// For the name of a draw.
    std::string Name() const;
    auto operator<=>(const Sampled&) const = default;
};
/// How a drawing may sample that picture: one way; or, while it is not known whether it goes as its alpha alone, which
/// is known once its levels are first made (as it is readied, or shows), either, so that both are drawn ahead. Of no
/// picture, the one way of sampling none.
std::vector<std::optional<Sampled>> WaysOfSampling(const Texture* picture);
/// A texture of a few pixels that is sampled as such a picture. Bind it with the wrap of the real drawing.
Texture& StandIn(const Sampled& sampled);
/// Draws three vertices of no area with the bound program, which reads them from a vertex array of this layout.
void DrawTriangle(size_t stride, const std::vector<Gl::Attribute>& layout);

} // namespace kelmora::DrawAhead
