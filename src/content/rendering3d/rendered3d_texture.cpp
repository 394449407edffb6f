/*
 * Turns pointer presses into a signal, and accepts taps only while that signal has handlers.
 */
#include "content/rendering3d/rendered3d_texture.hpp"

namespace kelmora {

void Rendered3DTexture::AddOnPointerDownListener(Lifetime owner, std::function<void()> action) {
    _pressed.Add(std::move(owner), std::move(action));
}

void Rendered3DTexture::OnPointerDown(const PointerEvent&) {
    _pressed.Raise();
}

} // namespace kelmora
