/*
 * Paints the backdrop from a theme. The flat colour is shown for every theme, a picture is added
 * for an image or a pattern, and a pattern also gets a gradient in the flat colour.
 */
#include "quiz/popup/background.hpp"

namespace kelmora {

void Background::SetTheme(const MiniGameTheme& theme, bool hideImage, bool hideGradient, bool useDefaultImage) {
    _solidColor->SetActive(true);
    _solidColor->SetColor(theme.BackgroundColor);

    const bool isPattern = theme.BackgroundType == BackgroundType::Pattern;
    const bool hasPicture = isPattern || theme.BackgroundType == BackgroundType::Image;
    // A type other than these three changes the flat colour alone. `Default` goes on, so that both
    // other layers are switched off.
    if (!hasPicture && theme.BackgroundType != BackgroundType::Default) {
        return;
    }
    _image->SetActive(hasPicture && !hideImage);
    _gradient->SetActive(isPattern && !hideGradient);
    if (hasPicture && !useDefaultImage) {
        ShowThemePicture(theme);
    }
    if (isPattern) {
        TintGradient(theme.BackgroundColor);
    }
}

void Background::ReleasePicture() {
    _image->SetSprite(nullptr);
}

void Background::ShowThemePicture(const MiniGameTheme& theme) {
    const bool isPattern = theme.BackgroundType == BackgroundType::Pattern;
    _image->SetSprite(theme.BackgroundImage);
    _image->SetType(theme.BackgroundImageType);
    _image->SetColor(theme.BackgroundImageColor);
    _image->SetKeepAspect(!isPattern);
    if (isPattern) {
        _image->SetPixelsPerUnitMultiplier(static_cast<float>(theme.BackgroundPatternPPU));
    }
}

void Background::TintGradient(Color color) {
    std::vector<GradientStop> keys = _gradient->Keys();
    for (GradientStop& key : keys) {
        key.Tint = color.WithAlpha(key.Tint.A);
    }
    _gradient->SetKeys(std::move(keys));
}

} // namespace kelmora
