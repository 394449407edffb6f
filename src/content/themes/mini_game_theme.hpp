/*
 * Holds the colours, sprites and background settings of a mini-game's look, which `Load` fills
 * from JSON through the member list at the end.
 */
#pragma once

#include "content/themes/theme_service.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

enum class BackgroundType { Default, Pattern, Image };
// Has to repeat the enumerators above, since reflection knows only those listed here.
BOOST_DESCRIBE_ENUM(BackgroundType, Default, Pattern, Image)

/// The look of a mini-game's popup and of its transition.
struct MiniGameTheme final : ThemeBase {
    /// A data asset like any other, except that its large pictures must not stall a frame.
    static constexpr std::array EXTENSIONS = {".json"};
    // `Load` must therefore keep to work that may run off the main thread.
    static constexpr bool LOADS_ON_WORKER = true;
    static std::shared_ptr<MiniGameTheme> Load(const AssetFile& file);

    std::shared_ptr<Sprite> TimerStripesSprite;
    Color TimerFillColor;
    Color MainTextColor;
    Color SecondaryTextColor;
    Color AnswerImageTintColor;

    // Optional in the member list, as are the six continent sprites, so a reader must expect null.
    std::shared_ptr<Sprite> BackgroundImage;
    // The type is qualified because the member of the same name hides it within the struct.
    kelmora::BackgroundType BackgroundType = BackgroundType::Default;
    ImageType BackgroundImageType = ImageType::Simple;
    int BackgroundPatternPPU = 0;
    Color BackgroundColor;
    Color BackgroundImageColor;

    /// The backdrops of the continents' questions.
    std::shared_ptr<Sprite> Europe;
    std::shared_ptr<Sprite> NorthAmerica;
    std::shared_ptr<Sprite> SouthAmerica;
    std::shared_ptr<Sprite> Africa;
    std::shared_ptr<Sprite> Asia;
    std::shared_ptr<Sprite> Oceania;

    Color HeaderBackgroundColor;
    Color HeaderTopLineColor;
    Color HeaderFontColor;
    Color HeaderShadowFontColor;
    std::shared_ptr<Sprite> BonusCapsuleBackground;
    Color TransitionColor;
    // A new field has to be added here as well, or its value in the file is not read into it.
    KELMORA_MEMBERS(MiniGameTheme, TimerStripesSprite, TimerFillColor, MainTextColor, SecondaryTextColor,
                    AnswerImageTintColor, Optional(BackgroundImage), BackgroundType, BackgroundImageType,
                    BackgroundPatternPPU, BackgroundColor, BackgroundImageColor, Optional(Europe),
                    Optional(NorthAmerica), Optional(SouthAmerica), Optional(Africa), Optional(Asia), Optional(Oceania),
                    HeaderBackgroundColor, HeaderTopLineColor, HeaderFontColor, HeaderShadowFontColor,
                    BonusCapsuleBackground, TransitionColor)
};

} // namespace kelmora
