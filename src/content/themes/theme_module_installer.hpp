/*
 * Declares the step that registers the theme service with `Services`.
 */
#pragma once

namespace kelmora::ThemeModuleInstaller {

void Install();

} // namespace kelmora::ThemeModuleInstaller
