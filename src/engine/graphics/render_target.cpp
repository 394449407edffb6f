/*
 * Keeps a texture and the framebuffer that draws into it, both made on first need. Framebuffer
 * calls Attach, which has Bind make the texture through Upload; reading back turns premultiplied
 * colours to straight alpha.
 */
#include "engine/graphics/render_target.hpp"

#include "engine/graphics/gl.hpp"

namespace kelmora {
namespace {

struct TargetFile {
    Vec2i Size{0};
    KELMORA_MEMBERS(TargetFile, Size)
};

// Rounds down, capped at 255 for a channel above its alpha: 64 at alpha 128 gives 127. At alpha 0
// there is nothing to divide by.
void DivideByAlpha(Color32& pixel) {
    if (const int alpha = pixel.A; alpha > 0) {
        const auto divided = [alpha](uint8_t channel) -> uint8_t { return std::min(255, channel * 255 / alpha); };
        pixel = {divided(pixel.R), divided(pixel.G), divided(pixel.B), pixel.A};
    }
}

} // namespace

std::shared_ptr<RenderTarget> RenderTarget::Load(const AssetFile& file) {
    return std::make_shared<RenderTarget>(Json::Read<TargetFile>(file.Bytes).Size);
}

RenderTarget::RenderTarget(Vec2i size) : Texture(size, FilterMode::Bilinear) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::MAX_SIDE) {
        throw std::invalid_argument(fmt::format("A render target can't be {} x {} pixels.", size.x, size.y));
    }
}

Bitmap RenderTarget::ReadPixels() {
    Bitmap bitmap(Size());
    if (GlTexture()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
        std::ranges::for_each(bitmap.Pixels(), DivideByAlpha);
    }
    return bitmap;
}

unsigned RenderTarget::Framebuffer() {
    // Tests false at first, after LetGoOfDevice, or once its context is lost.
    if (!_framebuffer) {
        _framebuffer = Gl::Handle(Gl::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
        Attach();
    }
    return _framebuffer.Name();
}

void RenderTarget::Attach() {
    Stamp();
    // Without a texture the name would be 0, which detaches the colour.
    if (!GlTexture()) {
        Bind();
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlTexture().Name(), 0);
}

void RenderTarget::Upload() {
    // Null texels would leave the contents undefined.
    const Bitmap clear(Size());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.Pixels().data());
}

} // namespace kelmora
