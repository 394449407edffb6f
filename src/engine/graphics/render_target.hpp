#pragma once

#include "engine/graphics/texture.hpp"

namespace kelmora {

/// A texture with alpha that a camera draws into, and that is shown like any other. Clear until it is first drawn into.
/// As an asset it is a data file that gives its size: `{"Size": [480, 480]}`.
class RenderTarget final : public Texture {
public:
    static constexpr std::array EXTENSIONS = {".json"};
    static std::shared_ptr<RenderTarget> Load(const AssetFile& file);

    /// Throws for a size that no texture can have.
    explicit RenderTarget(Vec2i size);

    /// What was last drawn into it. Waits for the device.
    Bitmap ReadPixels() override;

    /// For the renderer. The picture's top row is the framebuffer's first.
    unsigned Framebuffer();
    /// Makes it the colour of the bound framebuffer.
    void Attach();

private:
    void Upload() override;

    Gl::Handle _framebuffer;
};

} // namespace kelmora
