#pragma once

#include "engine/graphics/texture.hpp"

namespace kelmora {

/// A texture with alpha that a camera draws into, and that is shown like any other. Clear until it is first drawn into.
/// As an asset it is a data file that gives its size: `{"Size": [480, 480]}`.
/// One that is shared, such as a camera's target, is let go by `PictureUse`'s rule like a picture: once unused, neither
/// drawn into nor shown, for its patience, it goes from the device, and is clear again until it is next drawn into. One
/// that is owned alone, as the renderer's frame, stays as long as its owner.
class RenderTarget final : public Texture, public std::enable_shared_from_this<RenderTarget> {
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
    std::shared_ptr<Texture> SweptSelf() override { return weak_from_this().lock(); }
    void LetGoOfDevice() override { _framebuffer = {}; }

    Gl::Handle _framebuffer;
};

} // namespace kelmora
