#include "ui/popups/impl/popup_manager.hpp"

#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

void PopupManager::UpdateContext(std::shared_ptr<IPopupContext> context) {
    const PopupType type = Require(context).Type();
    if (!_activePopups.contains(type)) {
        Logger().Warning("Can't update popup: {}", type);
        return;
    }
    _activePopups[type]->SetContext(std::move(context));
}

void PopupManager::Show(std::shared_ptr<IPopupContext> context, bool showOnTop) {
    const PopupType type = Require(context).Type();
    if (_activePopups.contains(type)) {
        Logger().Warning("Trying to show already active popup: {}", type);
        return;
    }
    Events::HideUI.Raise();
    const Ref<PopupBase> popup = InstanceOf(type);
    try {
        popup->SetContext(std::move(context));
        popup->Show(showOnTop);
    } catch (...) {
        // Nobody could close a popup that is on screen without being active.
        popup->SetActive(false);
        throw;
    }
    _activePopups[type] = popup;
    // The popup holds its art now.
    _preparedArt.erase(type);
}

void PopupManager::Prepare(PopupType type) {
    const bool isMade = std::ranges::any_of(
        _instantiatedPopups, [&](const Ref<PopupBase>& popup) { return popup && popup->Type() == type; });
    if (!isMade && !_preparedArt.contains(type)) {
        _preparedArt.emplace(type, PrepareArt({TemplateOf(type).Key()}));
    }
}

void PopupManager::Hide(PopupType type, std::shared_ptr<IPopupResult> result) {
    if (!_activePopups.contains(type)) {
        Logger().Warning("Can't hide popup: {}", type);
        return;
    }
    const Ref<PopupBase> popup = _activePopups[type];
    popup->HideAction(std::move(result));
    if (_activePopups.erase(type) > 0 && _activePopups.empty()) {
        Events::ShowUI.Raise();
    }
}

// A popup that one of the closings shows is not among those hidden, and stays active.
void PopupManager::HideAll() {
    const auto shown = _activePopups;
    for (const auto& [type, popup] : shown) {
        if (_activePopups.contains(type)) {
            popup->HideAction(nullptr);
        }
    }
    for (const auto& [type, popup] : shown) {
        _activePopups.erase(type);
    }
}

bool PopupManager::IsPopupActive(PopupType type) const {
    TemplateOf(type);
    return _activePopups.contains(type);
}

std::vector<PopupType> PopupManager::ActivePopups() const {
    std::vector<PopupType> types;
    for (const auto& [type, popup] : _activePopups) {
        types.push_back(type);
    }
    return types;
}

const Template& PopupManager::TemplateOf(PopupType type) const {
    for (const auto& candidate : _popupRegistry->Popups) {
        if (!candidate) {
            throw std::invalid_argument("Popup registry contains Null element - fix or remove any missing popups.");
        }
        if (candidate->Peek<PopupType>("_type") == type) {
            return *candidate;
        }
    }
    throw std::invalid_argument(fmt::format("Popup registry doesn't contain {}", type));
}

Ref<PopupBase> PopupManager::InstanceOf(PopupType type) {
    for (const Ref<PopupBase>& popup : _instantiatedPopups) {
        if (popup && popup->Type() == type) {
            return popup;
        }
    }
    const Ref<Node>& parent = type == PopupType::WorldMap ? _worldSpaceParent : _parent;
    const Ref<PopupBase> popup = TemplateOf(type).Instantiate<PopupBase>(parent);
    return _instantiatedPopups.emplace_back(popup);
}

} // namespace kelmora
