/*
 * Instantiates the popup manager's template and registers the `PopupManager` on the resulting node
 * as the `IPopupManager` service, under which other code finds it.
 */
#include "ui/popups/popup_module_installer.hpp"

#include "frame/services/service_template.hpp"
#include "ui/popups/impl/popup_manager.hpp"

namespace kelmora {

Task<> PopupModuleInstaller::InstallAsync() {
    const Ref<Node> node = co_await InstantiateServiceTemplate(
        POPUP_MANGAER_KEY, "Cannot load Popup Manager: Make sure that it has services/popupManager as an address");
    Services::Add<IPopupManager>(node->Get<PopupManager>());
}

} // namespace kelmora
