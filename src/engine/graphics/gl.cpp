/*
 * Ties GL objects to the context they were made in. A handle remembers its context's number and
 * tests false in another; `Program::Use` and `Geometry::Bind` check that and make their objects
 * anew. A dropped handle only queues its name under a mutex, and `CollectGarbage` deletes the
 * queue where the context is current. Programs of equal sources meet in one map entry, which can
 * be emptied and linked again. `ContextCreated` must run before a handle is made.
 */
#include "engine/graphics/gl.hpp"

#include "engine/core/engine.hpp"
#include "engine/time/time.hpp"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>

namespace kelmora::Gl {
namespace {

constexpr std::string_view SHADER_PREAMBLE = "#version 300 es\nprecision highp float;\n";
constexpr size_t MAX_LOG_LENGTH = 1024;

/// Counts the contexts of this process, so that a handle can tell whether its own is still there; 0 without one.
std::atomic<unsigned> currentContext;
// Only rises, so a handle of context 1 stays invalid in context 2, though GL may give out the same
// names again.
unsigned contextCount;
/// Written as a context is made, and read by the workers that prepare pictures.
std::atomic<bool> isSoftware;
Vec2i maxViewportSize{0};
int64_t drawCalls;
int64_t triangles;

std::mutex garbageMutex;
std::vector<std::pair<Kind, GLuint>> garbage;

} // namespace

/// A program linked in the present context, shared by all `Program`s of its sources, and when it was last used.
struct LinkedProgram {
    Handle Name;
    /// Counts its linkings, so that a `Program` can tell that the uniforms it located belong to an earlier one.
    uint64_t Linking = 0;
    double UsedAt = 0;
    bool IsKept = false;
};

namespace {

/// The programs linked in the present context, by their vertex and fragment sources, until they go unused for long or
/// the context does. The main thread's.
std::map<std::pair<std::string, std::string>, std::shared_ptr<LinkedProgram>> linkedPrograms;
// Not reset with a context, and 0 is never given out, so a new `Program`, whose `_linking` is 0,
// matches no linking.
uint64_t linkings = 0;

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const std::string text = std::string(SHADER_PREAMBLE) + source;
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, MAX_LOG_LENGTH> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Once attached, the shader is only marked here and goes with its program. Doing it before the
    // throw covers a failed compilation too.
    glDeleteShader(shader);
    if (!isCompiled) {
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
}

} // namespace

void ContextCreated() {
    currentContext = ++contextCount;
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                     [&](const char* name) { return renderer.find(name) != renderer.npos; });
    // Rows are read without padding: three pixels of three bytes take 9 bytes, where the default
    // alignment of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &maxViewportSize.x);
}

void ContextLost() {
    {
        const std::scoped_lock lock(garbageMutex);
        // Inside the lock, so that a handle dropped on another thread either queued its name
        // before the clear or finds its context gone. A name left over could delete an unrelated
        // object of the next context.
        currentContext = 0;
        garbage.clear();
    }
    // After the lock is released, for the handles destroyed here take the same mutex, which is not
    // recursive. With `currentContext` at 0 they queue nothing.
    linkedPrograms.clear();
}

void CollectGarbage() {
    const std::scoped_lock lock(garbageMutex);
    bool hasHeldMuch = false;
    for (const auto& [kind, name] : garbage) {
        Delete(kind, name);
        hasHeldMuch = hasHeldMuch || kind == Kind::Texture || kind == Kind::Renderbuffer || kind == Kind::Program;
    }
    // What the library held for them, pixels or compiled code, is freed now, much of it in the heap.
    if (hasHeldMuch && Engine::Exists()) {
        Engine::Current().GiveBackFreePagesSoon();
    }
    garbage.clear();
}

bool HasContext() {
    return currentContext != 0;
}

bool IsSoftware() {
    return isSoftware;
}

void SetViewport(const Viewport& viewport) {
    glViewport(viewport.Corner.x, viewport.Corner.y, viewport.Size.x, viewport.Size.y);
}

Vec2i MaxViewportSize() {
    return maxViewportSize;
}

void SetMode(Mode mode) {
    const auto enable = [](GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); };
    enable(GL_DEPTH_TEST, mode == Mode::Solid || mode == Mode::Blended);
    enable(GL_BLEND, mode == Mode::Blended || mode == Mode::Overlay);
    // The mask also stops `glClear` from clearing depth, so clearing it needs `Solid` set before.
    glDepthMask(mode == Mode::Solid);
    glDepthFunc(GL_LEQUAL);
    // Colours come premultiplied: half-covering white is 0.5 in all four channels, and over 0.2
    // gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int64_t DrawCallCount() {
    return drawCalls;
}

int64_t TriangleCount() {
    return triangles;
}

void DrawArrays(int vertexCount) {
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    ++drawCalls;
    triangles += vertexCount / 3;
}

void StartDrawing() {
    glFlush();
}

Handle::Handle(Kind kind) : _kind(kind), _context(currentContext) {
    if (!HasContext()) {
        throw std::logic_error("There is nothing to draw with.");
    }
    _name = Create(kind);
}

Handle::~Handle() {
    if (_name != 0) {
        // No GL call is made here, so the dropping thread needs no context. The test comes under
        // the lock, or the context could be lost between it and the queueing.
        const std::scoped_lock lock(garbageMutex);
        if (*this) {
            garbage.emplace_back(_kind, _name);
        }
    }
}

Handle::operator bool() const {
    return _name != 0 && _context == currentContext;
}

Program::Program(std::string vertexSource, std::string fragmentSource, Retention retention)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)), _retention(retention) {}

void Program::Use() {
    if (!_linked || !_linked->Name) {
        Link();
    }
    if (_linking != _linked->Linking) {
        _linking = _linked->Linking;
        // Locations belong to one linking. The number also reveals a relinking that another
        // `Program` of the same sources brought about.
        _locations.clear();
    }
    _linked->UsedAt = Time::Real();
    glUseProgram(_linked->Name.Name());
}

void Program::Link() {
    std::shared_ptr<LinkedProgram>& linked = linkedPrograms[{_vertexSource, _fragmentSource}];
    if (!linked) {
        linked = std::make_shared<LinkedProgram>();
    }
    _linked = linked;
    // Before the early return, so that a kept `Program` joining an entry already linked still
    // marks it. Nothing unmarks it while the entry lasts.
    linked->IsKept = linked->IsKept || _retention == Retention::Kept;
    if (linked->Name) {
        return;
    }
    // Local until linking succeeds: if a step throws, the entry stays without a name and the next
    // `Use` tries again.
    Handle program(Kind::Program);
    AttachShader(program.Name(), GL_VERTEX_SHADER, _vertexSource);
    AttachShader(program.Name(), GL_FRAGMENT_SHADER, _fragmentSource);
    glLinkProgram(program.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, MAX_LOG_LENGTH> log{};
        glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
    }
    linked->Name = std::move(program);
    linked->Linking = ++linkings;
}

size_t LinkedProgramCount() {
    return std::ranges::count_if(linkedPrograms, [](const auto& item) { return static_cast<bool>(item.second->Name); });
}

void LetGoOfProgramsUnusedSince(double time) {
    for (auto& [sources, linked] : linkedPrograms) {
        if (linked->Name && !linked->IsKept && linked->UsedAt < time) {
            // The entry itself stays, as `Program`s share it: the first of them used again links
            // it for all, under a new number.
            linked->Name = {};
        }
    }
}

GLint Program::Location(const char* uniform) {
    for (const auto& [name, location] : _locations) {
        if (name == uniform) {
            return location;
        }
    }
    // An unknown uniform gives -1, which is remembered too, and GL ignores values set there. The
    // lookup reads `_linked`, so `Use` comes first.
    return _locations.emplace_back(uniform, glGetUniformLocation(_linked->Name.Name(), uniform)).second;
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) {
    glUniform4f(Location(uniform), value.R, value.G, value.B, value.A);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
    glUniform4fv(Location(uniform), values.size(), reinterpret_cast<const float*>(values.data()));
}

void Geometry::UploadVertices(std::span<const std::byte> vertices) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_DYNAMIC_DRAW);
    _vertexBytes = vertices.size();
}

void Geometry::ResizeVertices(size_t vertexCount) {
    const size_t bytes = vertexCount * _stride;
    // Taken before `Bind`, which in a new context makes an empty buffer and sets `_vertexBytes` to
    // 0. With a stride of 32, growing from 100 to 150 vertices keeps 3200 bytes, and shrinking to
    // 50 keeps 1600.
    const size_t keptBytes = IsUploaded() ? std::min(_vertexBytes, bytes) : 0;
    Bind();
    Handle resized(Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, resized.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
    if (keptBytes > 0) {
        glBindBuffer(GL_COPY_READ_BUFFER, _vertices.Name());
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, static_cast<GLsizeiptr>(keptBytes));
    }
    _vertices = std::move(resized);
    _vertexBytes = bytes;
    // Until its attributes are set anew, the vertex array still points at the old buffer.
    PointAttributes();
}

void Geometry::UpdateVertices(size_t firstVertex, std::span<const std::byte> vertices) {
    // No vertex array is needed, as this binding is not part of one. The vertices must have been
    // uploaded to the present context, and the range must lie inside the buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferSubData(GL_ARRAY_BUFFER, firstVertex * _stride, vertices.size(), vertices.data());
}

void Geometry::UploadIndices(std::span<const uint32_t> indices) {
    Bind();
    // The index buffer's binding is part of the vertex array, so `Bind` has already chosen the
    // right one.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(_array.Name());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    ++drawCalls;
    triangles += static_cast<int64_t>(indexCount / 3);
}

void Geometry::DrawVertices(size_t vertexCount) const {
    glBindVertexArray(_array.Name());
    DrawArrays(static_cast<int>(vertexCount));
}

void Geometry::Bind() {
    // False at first use and after a change of context; the new buffers are empty, so vertices and
    // indices must both be uploaded again.
    if (_array) {
        glBindVertexArray(_array.Name());
        return;
    }
    _array = Handle(Kind::VertexArray);
    _vertices = Handle(Kind::Buffer);
    _indices = Handle(Kind::Buffer);
    _vertexBytes = 0;
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    PointAttributes();
}

// With the vertex array bound; the array keeps the buffer that is bound now.
void Geometry::PointAttributes() const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    for (GLuint location = 0; const Attribute& attribute : _layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, attribute.Type, attribute.Type != GL_FLOAT, _stride,
                              reinterpret_cast<void*>(attribute.Offset));
    }
}

} // namespace kelmora::Gl
