/*
 * Registers one new theme service under its interface, which keeps the implementing class out of
 * callers' sight.
 */
#include "content/themes/theme_module_installer.hpp"

#include "content/themes/impl/theme_service.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

void ThemeModuleInstaller::Install() {
    Services::Add<IThemeService>(std::make_shared<ThemeService>());
}

} // namespace kelmora
