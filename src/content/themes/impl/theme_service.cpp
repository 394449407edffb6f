/*
 * Wraps the theme asset service's two callbacks in a task. Whichever callback runs completes
 * `result`, on which the coroutine waits; a failure is logged and becomes a null theme, not an
 * exception.
 */
#include "content/themes/impl/theme_service.hpp"

#include "content/assets/asset_services.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

Task<std::shared_ptr<ThemeBase>> ThemeService::LoadTheme(ThemeName themeName) {
    const CompletionSource<std::shared_ptr<ThemeBase>> result;
    const auto onThemeLoaded = [result](std::shared_ptr<ThemeBase> theme) { result.SetResult(std::move(theme)); };
    const auto onFail = [result](const std::string& key, const std::string& error) {
        Logger().Error("Failed to load theme {} with error {}", key, error);
        result.SetResult(nullptr);
    };
    Services::Get<IThemeAssetService>()->LoadTheme(themeName, onThemeLoaded, onFail);

    auto theme = co_await result.GetTask();
    // Only a load that succeeded is paired with an unload.
    if (theme) {
        Services::Get<IThemeAssetService>()->UnloadTheme(themeName);
    }
    co_return theme;
}

} // namespace kelmora
