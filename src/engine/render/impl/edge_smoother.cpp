/*
 * Smooths the edges of one camera's picture. BeginSolids, BeginBlended and Finish must be called
 * in that order, with the drawing in between. Unsmoothed, all goes straight into the target.
 * Filtered, the solids are drawn aside and blurred into the target before anything blended is
 * drawn there. Multisampled, both kinds are drawn into sample buffers, which Finish resolves and
 * copies over.
 */
#include "engine/render/impl/edge_smoother.hpp"

namespace kelmora {
namespace {

constexpr int SAMPLES = 4;
/// How far beyond its own pixels the filter reads.
constexpr int FILTER_REACH = 2;

// Corners at (-1, -1), (3, -1) and (-1, 3) cover the whole viewport with one triangle, and come
// from the vertex number alone, so no vertex buffer is needed.
constexpr const char* COVERING_TRIANGLE = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

constexpr const char* COPY_SHADER = R"(
uniform sampler2D picture;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

/// Blurs along an edge, never across it, so that its steps melt while it stays sharp.
constexpr const char* FILTER_SHADER = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

const vec4 BRIGHTNESS = vec4(0.4, 0.5, 0.1, 0.5);
const float REACH = 0.8;
const float FAINTEST_EDGE = 0.04;

void main() {
    vec2 uv = gl_FragCoord.xy * texel;
    // Slopes are taken within blocks of 2 x 2 pixels. Each pixel looks at its outer corner, so that they span 4 x 4.
    vec2 outwards = mod(gl_FragCoord.xy, 2.0) - 1.0;
    float here = dot(texture(picture, uv + outwards * texel), BRIGHTNESS);
    vec2 slope = vec2(dFdx(here), dFdy(here));
    vec2 along = vec2(-slope.y, slope.x) * texel * REACH / max(length(slope), FAINTEST_EDGE);
    result = 0.5 * (texture(picture, uv + along) + texture(picture, uv - along));
})";

} // namespace

// CreateRenderbuffer reads the smoothing and the size of the picture aside, so those two members
// must be initialized before the depth buffer.
EdgeSmoother::EdgeSmoother(Vec2i size, Smoothing smoothing)
    : _smoothing(smoothing),
      _aside(size),
      _depth(CreateRenderbuffer(GL_DEPTH_COMPONENT24)),
      _asideFramebuffer(Gl::Kind::Framebuffer),
      _targetFramebuffer(Gl::Kind::Framebuffer),
      _copy(COVERING_TRIANGLE, COPY_SHADER),
      _filter(COVERING_TRIANGLE, FILTER_SHADER) {
    // Both framebuffers share one depth buffer, so what is blended into the target is still hidden
    // by solids that were drawn aside. With multisampling the target only receives the finished
    // copy and needs no depth.
    if (smoothing != Smoothing::Multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _asideFramebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
    if (smoothing == Smoothing::Multisampled) {
        _samples = CreateRenderbuffer(GL_RGBA8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _samples.Name());
    } else if (smoothing == Smoothing::Filtered) {
        _aside.Attach();
    }
}

Gl::Viewport EdgeSmoother::BeginSolids(const Camera& camera, RenderTarget& target, float hiddenBelow) {
    const bool isAside = _smoothing != Smoothing::None;
    // Whatever the scratch held belongs to an earlier pass.
    _hasScratch = false;
    _drawsOver = camera.Clear != CameraClear::Color;
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer.Name());
    target.Attach();
    if (isAside) {
        glBindFramebuffer(GL_FRAMEBUFFER, _asideFramebuffer.Name());
    }

    const Rect view = camera.PixelRect();
    // Rows are counted from the other end in the target, which is drawn upside down: in a target
    // 1000 high, a view from 100 to 700 starts at row 300.
    const Gl::Viewport viewport{.Corner = Vec2i(view.Min.x, target.Height() - view.Max().y), .Size = Vec2i(view.Size)};
    Gl::SetViewport(viewport);
    // With hiddenBelow at 300 and a view that starts at 100, 200 rows are left out. As the picture
    // is upside down, its bottom rows are the viewport's last, so a shorter scissor with the same
    // corner cuts them off.
    const int hiddenRows = std::clamp(static_cast<int>(hiddenBelow - view.Min.y), 0, viewport.Size.y);
    _scissor = {.Corner = viewport.Corner, .Size = viewport.Size - Vec2i(0, hiddenRows)};
    glEnable(GL_SCISSOR_TEST);
    Gl::SetMode(Gl::Mode::Solid);
    // A camera that draws over what is there starts from clear, so that only what it draws covers
    // the target when the picture is composed.
    const Color color = Color32::Premultiplied(_drawsOver ? Color::Clear() : camera.BackgroundColor).ToColor();
    glClearColor(color.R, color.G, color.B, color.A);
    if (_smoothing == Smoothing::Filtered) {
        // What the filter reads around the camera's pixels is cleared as well, so that nothing drawn aside before, by
        // another camera or for another use, shows at their edge.
        const Vec2i reach(FILTER_REACH);
        glScissor(_scissor.Corner.x - reach.x, _scissor.Corner.y - reach.y, _scissor.Size.x + 2 * reach.x,
                  _scissor.Size.y + 2 * reach.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(_scissor.Corner.x, _scissor.Corner.y, _scissor.Size.x, _scissor.Size.y);
    // The filter's picture was cleared above, and a camera that draws straight over the target
    // must keep its colours. Depth is cleared in every case, within the scissor.
    const bool clearsColor = _smoothing != Smoothing::Filtered && (isAside || !_drawsOver);
    glClear(GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
    return viewport;
}

void EdgeSmoother::BeginBlended() {
    if (_smoothing == Smoothing::Filtered) {
        // This leaves the target's framebuffer bound, so what is blended from here on goes there
        // and is not blurred.
        Compose(_filter);
    }
    Gl::SetMode(Gl::Mode::Blended);
}

void EdgeSmoother::Finish() {
    if (_smoothing == Smoothing::Multisampled) {
        const Vec2i size = _aside.Size();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _aside.Framebuffer());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _asideFramebuffer.Name());
        // Resolves the samples into a plain texture that a shader can read. The scissor still
        // holds here, so only the camera's visible part is resolved and composed; it is switched
        // off last.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        Compose(_copy);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Binds the framebuffer aside for other uses between passes of drawing, and leaves it bound.
// Multisampled buffers are refused before any state changes.
void EdgeSmoother::BindScratch() {
    if (_smoothing == Smoothing::Multisampled) {
        throw std::logic_error("Multisampled buffers can't be read as they are.");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _asideFramebuffer.Name());
    _hasScratch = true;
    // The filter's picture is aside already; without the filter the depth buffer is the target's own.
    if (!std::exchange(_hasScratchColor, true) && _smoothing == Smoothing::None) {
        // Unsmoothed, the framebuffer aside has no colour until its first use as scratch; the flag
        // keeps this from being repeated.
        _aside.Attach();
    }
}

Gl::Handle EdgeSmoother::CreateRenderbuffer(GLenum format) const {
    Gl::Handle buffer(Gl::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples gives a plain buffer. Colour and depth of one framebuffer must agree in their
    // samples and are both made here when multisampled.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _smoothing == Smoothing::Multisampled ? SAMPLES : 0, format,
                                     _aside.Width(), _aside.Height());
    return buffer;
}

// Relies on the viewport and scissor that BeginSolids set: the shaders read the picture aside at
// the very pixel they write, so both must lie at the same place.
void EdgeSmoother::Compose(Gl::Program& program) {
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer.Name());
    Gl::SetMode(_drawsOver ? Gl::Mode::Overlay : Gl::Mode::Replace);
    program.Use();
    program.Set("texel", 1.0f / Vec2(_aside.Size()));
    _aside.Bind();
    glBindVertexArray(0);
    Gl::DrawArrays(3);
}

} // namespace kelmora
