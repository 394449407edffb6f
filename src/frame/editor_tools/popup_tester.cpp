#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

/// A place from which to show a popup while working on it.
class PopupTester final : public Component {
    void OnCreate() override { _popupManager = Services::Get<IPopupManager>(); }

    ServiceRef<IPopupManager> _popupManager;
    KELMORA_COMPONENT(PopupTester)
};

} // namespace kelmora
