/*
 * Declares the asynchronous step that makes `IPopupManager` available, and its template's key.
 */
#pragma once

#include "engine/tasks/task.hpp"

namespace kelmora {

namespace PopupModuleInstaller {

inline constexpr const char* POPUP_MANGAER_KEY = "services/popupManager";

Task<> InstallAsync();

} // namespace PopupModuleInstaller

} // namespace kelmora
