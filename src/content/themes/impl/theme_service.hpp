#pragma once

#include "content/themes/theme_service.hpp"

namespace kelmora {

/// Keeps no theme: each request ends with the result of its own load, which then lives as long as the caller holds it.
class ThemeService final : public IThemeService, public Object {
    Task<std::shared_ptr<ThemeBase>> LoadTheme(ThemeName themeName) override;
};

} // namespace kelmora
