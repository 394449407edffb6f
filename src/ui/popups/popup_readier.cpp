#include "ui/popups/popup_readier.hpp"

#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

void PopupReadier::OnPointerDown(const PointerEvent& /*event*/) {
    // A hint, which a button shown without popups does without.
    if (!Services::Has<IPopupManager>()) {
        return;
    }
    const auto popups = Services::Get<IPopupManager>();
    for (const PopupType type : _popups) {
        popups->Prepare(type);
    }
}

} // namespace kelmora
