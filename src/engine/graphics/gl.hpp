#pragma once

#include "engine/graphics/gl_handle.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <GLES3/gl3.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

/// Thin helpers over OpenGL ES 3.0, for the engine's own sources. Programs and geometry can be constructed without a
/// context, and make their GL objects when first used in one.
namespace kelmora::Gl {

/// Called by whoever owns the context.
void ContextCreated();
void ContextLost();
/// Deletes the objects whose handles were dropped. Once a frame.
void CollectGarbage();

bool HasContext();
/// Whether the processor does the drawing, so that every pixel and triangle counts. Any thread.
bool IsSoftware();

/// A rectangle of the bound framebuffer, from its bottom left.
struct Viewport {
    Vec2i Corner{0};
    Vec2i Size{0};

    bool operator==(const Viewport&) const = default;
};
void SetViewport(const Viewport& viewport);
/// The largest viewport that the device takes.
Vec2i MaxViewportSize();

enum class Mode {
    /// Tests and writes depth.
    Solid,
    /// Tests depth, and blends premultiplied colours.
    Blended,
    /// Only blends.
    Overlay,
    Replace,
};
void SetMode(Mode mode);

/// All draws so far.
int64_t DrawCallCount();
/// All triangles drawn so far.
int64_t TriangleCount();
/// Draws with the bound vertex array and no indices.
void DrawArrays(int vertexCount);
/// Hands the draws so far to the device, so that a software rasteriser's threads start on them while more are made.
void StartDrawing();

/// Programs of the same sources share one linked program in a context, linked when the first of them is used, so that
/// what the graphics library compiles for it at its first draws is paid for once, however many are made and let go.
class Program {
public:
    /// How long a linked program stays.
    enum class Retention {
        /// As long as the context: for what a pass draws now and then and surely again, such as shadows.
        Kept,
        /// Until none of its programs has drawn for a while, by `PictureUse`'s rule, with all that the library compiled
        /// for it; its next use links it again. For what is chosen by what is shown, such as a combination of a mesh's
        /// features, or a kind of panel.
        WhileUsed,
    };

    /// The sources come without a version line; floats are of high precision. A linked program shared with one that is
    /// kept is kept.
    Program(std::string vertexSource, std::string fragmentSource, Retention retention = Retention::Kept);

    /// Throws with the compiler's message for a faulty source.
    void Use();

    /// On the program in use. An unknown name is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, std::span<const Vec4> values);

private:
    void Link();
    GLint Location(const char* uniform);

    std::string _vertexSource;
    std::string _fragmentSource;
    Retention _retention;
    std::shared_ptr<struct LinkedProgram> _linked;
    /// The linking of `_linked` that `_locations` belong to.
    uint64_t _linking = 0;
    std::vector<std::pair<std::string, GLint>> _locations;
};

/// How many programs are linked in the present context.
size_t LinkedProgramCount();
/// Lets go of the linked programs that are not kept and were last used before that time (`Time::Real`), and of what
/// the graphics library compiled for them; they are deleted with the garbage. Main thread.
void LetGoOfProgramsUnusedSince(double time);

/// One member of a vertex. Its place in the layout is its `layout(location = N)`. Whole numbers arrive as 0..1.
struct Attribute {
    int Components;
    GLenum Type;
    size_t Offset;
};

/// Vertices with 32-bit triangle indices.
class Geometry {
public:
    Geometry(size_t stride, std::vector<Attribute> layout) : _stride(stride), _layout(std::move(layout)) {}

    /// False until the first upload to the present context.
    bool IsUploaded() const { return static_cast<bool>(_array); }

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        UploadVertices(std::as_bytes(std::span(vertices)));
        UploadIndices(indices);
    }
    void UploadVertices(std::span<const std::byte> vertices);
    /// Overwrites uploaded vertices.
    void UpdateVertices(size_t firstVertex, std::span<const std::byte> vertices);
    /// Makes room on the device for that many vertices, keeping those uploaded to the present context that still fit;
    /// the others are undefined until they are updated.
    void ResizeVertices(size_t vertexCount);
    void UploadIndices(std::span<const uint32_t> indices);

    /// One draw call.
    void Draw(size_t firstIndex, size_t indexCount) const;
    /// One draw call that takes the vertices in their order, three for each triangle.
    void DrawVertices(size_t vertexCount) const;

private:
    void Bind();
    void PointAttributes() const;

    size_t _stride;
    std::vector<Attribute> _layout;
    Handle _array;
    Handle _vertices;
    Handle _indices;
    size_t _vertexBytes = 0;
};

} // namespace kelmora::Gl
