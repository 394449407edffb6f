/*
 * Passes the texture's width over its height to the fitter, then the texture to the base image.
 */
#include "ui/pictures/aspect_ratioed_raw_image.hpp"

#include "engine/graphics/texture.hpp"

namespace kelmora {

void AspectRatioedRawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture) {
        const Vec2 size = texture->Size();
        _fitter->SetRatio(size.x / size.y);
    }
    // A null texture is passed on too, and leaves the last ratio in place.
    RawImage::SetTexture(std::move(texture));
}

void AspectRatioedRawImage::OnLoaded() {
    _fitter = GetNode().Get<AspectFitter>();
    if (!_fitter) {
        throw std::invalid_argument("an AspectRatioedRawImage needs an AspectFitter on its node");
    }
    _fitter->SetMode(_aspectMode);
    // Gives the texture that the image already holds its ratio, now that the fitter is known.
    SetTexture(GetTexture());
}

} // namespace kelmora
