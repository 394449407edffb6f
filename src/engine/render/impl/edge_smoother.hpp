#pragma once

#include "engine/render/impl/quality_preset.hpp"

namespace kelmora {

/// The buffers in which cameras draw into targets of one size, and the way from them to the target.
///
/// With multisampling everything is drawn aside and resolved at the end. With the filter only the solids are, so that
/// text and other blended things, which follow straight into the target, stay sharp.
class EdgeSmoother {
public:
    EdgeSmoother(Vec2i size, Smoothing smoothing);

    bool IsUsable() const { return static_cast<bool>(_depth); }

    /// The three steps of one camera. Each leaves the framebuffer for what follows it bound. Nothing is drawn on the
    /// `hiddenBelow` rows at the bottom of the target. Gives the camera's viewport, which is set, and scissored to.
    Gl::Viewport BeginSolids(const Camera& camera, RenderTarget& target, float hiddenBelow);
    void BeginBlended();
    void Finish();

    /// Of the last camera.
    const Gl::Viewport& Scissor() const { return _scissor; }
    /// After `Finish`, until the next camera begins, binds a framebuffer of the target's size with a colour and a
    /// depth buffer that nothing needs. Not with multisampling.
    void BindScratch();
    /// Whether what was drawn there is still there.
    bool HasScratch() const { return _hasScratch; }

private:
    Gl::Handle CreateRenderbuffer(GLenum format) const;
    void Compose(Gl::Program& program);

    Smoothing _smoothing;
    RenderTarget _aside;
    Gl::Handle _depth;
    Gl::Handle _samples;
    Gl::Handle _asideFramebuffer;
    Gl::Handle _targetFramebuffer;
    Gl::Program _copy;
    Gl::Program _filter;
    bool _drawsOver = false;
    bool _hasScratchColor = false;
    bool _hasScratch = false;
    Gl::Viewport _scissor;
};

} // namespace kelmora
