/*
 * Builds a mini-game theme from its JSON file, filling a new object that starts with the defaults.
 */
#include "content/themes/mini_game_theme.hpp"

namespace kelmora {

std::shared_ptr<MiniGameTheme> MiniGameTheme::Load(const AssetFile& file) {
    auto theme = std::make_shared<MiniGameTheme>();
    Json::ReadInto(JsonValue::Parse(file.Bytes), *theme, {.IsAuthored = true, .Library = &file.Library});
    return theme;
}

} // namespace kelmora
