#pragma once

#include "content/themes/mini_game_theme.hpp"
#include "engine/ui/gradient_effect.hpp"

namespace kelmora {

/// A mini-game's backdrop, painted from its theme: up to three screen-sized layers. Its template is `quiz/background`.
class Background final : public Component {
public:
    /// With `useDefaultImage`, the picture layer keeps what it shows.
    void SetTheme(const MiniGameTheme& theme, bool hideImage, bool hideGradient, bool useDefaultImage);
    /// Lets the theme's picture go, for a popup that has been hidden: the next showing brings its own theme, and what
    /// the picture layer held would otherwise be readied along with the popup for it, undrawn.
    void ReleasePicture();

private:
    void ShowThemePicture(const MiniGameTheme& theme);
    void TintGradient(Color color);

    Ref<Image> _solidColor;
    Ref<Image> _image;
    /// Fades the pattern into the flat colour.
    Ref<GradientEffect> _gradient;
    KELMORA_COMPONENT(Background, _solidColor, _image, _gradient)
};

} // namespace kelmora
