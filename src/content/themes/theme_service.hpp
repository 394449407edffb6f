#pragma once

#include "content/themes/theme_name.hpp"
#include "engine/assets/asset.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

/// A data asset at the address "Theme/" and its name.
struct ThemeBase : Asset {
    kelmora::ThemeName ThemeName = ThemeName::Default;
    KELMORA_MEMBERS(ThemeBase, ThemeName)
};

class IThemeService {
public:
    virtual ~IThemeService() = default;

    /// Null when the theme does not load, or is no `T`.
    template <class T>
    Task<std::shared_ptr<T>> GetTheme(ThemeName themeName) {
        return As<T>(LoadTheme(themeName));
    }

protected:
    virtual Task<std::shared_ptr<ThemeBase>> LoadTheme(ThemeName themeName) = 0;

private:
    template <class T>
    static Task<std::shared_ptr<T>> As(Task<std::shared_ptr<ThemeBase>> load) {
        co_return std::dynamic_pointer_cast<T>(co_await load);
    }
};

} // namespace kelmora
