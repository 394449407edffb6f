#pragma once

#include "engine/graphics/texture.hpp"
#include "engine/ui/ui_mesh.hpp"

#include <map>

namespace kelmora {

namespace Gl {
class Geometry;
class Program;
} // namespace Gl

struct DeviceVertex {
    Vec3 Position;
    /// Premultiplied.
    Color32 Tint;
    Vec2 Uv;
    /// For text, its edge's spread and blur; for a picture, how grey it is.
    Vec2 Extra;
    /// In a rounded mask: the place in it, and `Rounding::CornerCenter`.
    Vec4 Corners;
};

/// `FineText` is text drawn large, from the glyph atlas's fine fields; `Field` a picture that is a `LayeredField`.
enum class Paint { Plain, Picture, Text, FineText, Field };

/// What triangles must have in common to be drawn in one call.
struct DrawState {
    Paint Kind = Paint::Plain;
    bool IsRounded = false;
    bool Repeats = false;
    Texture* Picture = nullptr;
    /// Of `Paint::Field`.
    LayeredField Field;

    bool operator==(const DrawState&) const = default;
};

/// The state in which a mesh is drawn, which batches it with those of the same.
DrawState DrawStateOf(const UiMesh& mesh, bool isRounded);

/// Draws UI triangles. Without a GPU every branch of a shader is paid for in every pixel, so each state has a program
/// that does only what it needs.
class UiDevice {
public:
    UiDevice();
    ~UiDevice();

    void Upload(const std::vector<DeviceVertex>& vertices, std::span<const uint32_t> indices);
    void Draw(const DrawState& state, const Mat4& viewProjection, size_t firstIndex, size_t indexCount);
    /// Has the state drawn once ahead into the frame's kind of target (`DrawAhead`), so that its first real drawing
    /// compiles nothing.
    static void DrawAhead(const DrawState& state);

private:
    Gl::Program& ProgramFor(const DrawState& state);

    std::unique_ptr<Gl::Geometry> _geometry;
    std::map<std::pair<Paint, bool>, std::unique_ptr<Gl::Program>> _programs;
};

} // namespace kelmora
