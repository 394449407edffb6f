#pragma once

#include <utility>

namespace kelmora::Gl {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one object of the GL context. It may be dropped on any thread, and it may outlive its context: it then tests
/// false, and its owner makes the object again.
class Handle {
public:
    Handle() = default;
    /// Makes a new object; throws without a context.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { Swap(other); }
    Handle& operator=(Handle other) noexcept {
        Swap(other);
        return *this;
    }
    ~Handle();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

private:
    void Swap(Handle& other) {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        std::swap(_context, other._context);
    }

    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _context = 0;
};

} // namespace kelmora::Gl
