#include "ui/popups/impl/popup_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/graphic.hpp"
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
    // What was readied for the showing stays so until it is drawn, or the popup is hidden again.
    CancelForgetting(type);
    // The frame that shows it and the next draw much of it for the first time.
    Engine::Current().HoldDeferrableWork(2);
}

void PopupManager::Prepare(PopupType type) {
    if (_activePopups.contains(type)) {
        return;
    }
    const Ref<PopupBase> popup = MadeOf(type);
    if (!popup) {
        if (!_readied.contains(type)) {
            const Task<Readied> readying = ReadyArt({TemplateOf(type).Key()});
            _readied.emplace(type, readying);
            BuildOnceReadied(type, readying);
            ForgetUnlessShown(type);
        }
        return;
    }
    // What is loaded already costs little to ready, so a popup that is asked for again is readied again. What it held
    // when it was hidden counts too, for a popup that builds parts of itself anew at each showing, as of the same data
    // each time. But what its opener readies along is what this showing is given, in place of what the last one was
    // given, such as a question's photo or the host of a tile, drawn minutes ago: then only its own art counts of
    // what it holds. Its meshes are placed ahead, so that its first frame places none. Its pictures are readied with
    // the detail that it drew them at, which those that were let go since have forgotten.
    std::vector<std::shared_ptr<Texture>> hidden;
    for (const std::weak_ptr<Texture>& picture : _hiddenPictures[type]) {
        if (auto held = picture.lock()) {
            hidden.push_back(std::move(held));
        }
    }
    std::function<bool(const std::shared_ptr<Texture>&)> isOwn;
    if (_readiedAlong.contains(type)) {
        isOwn = [&own = _ownPictures[type]](const std::shared_ptr<Texture>& picture) { return own.contains(picture); };
    }
    _readied.insert_or_assign(type, ReadyDrawnBelow(popup->GetNode(), std::move(hidden), isOwn));
    ForgetUnlessShown(type);
}

// Built once the art that it names is loaded, by a worker, the popup is only planted by its showing, and the states in
// which it draws are drawn ahead. A fault is thrown there.
Task<> PopupManager::BuildOnceReadied(PopupType type, Task<Readied> readying) {
    try {
        co_await readying;
    } catch (const std::exception&) {
        co_return;
    }
    if (!MadeOf(type) && _readied.contains(type)) {
        try {
            Graphic::DrawAheadBelow(TemplateOf(type).BuildAhead(ParentOf(type)));
        } catch (const std::exception& error) {
            Logger().Warning("Can't build popup {} ahead: {}", type, error.what());
        }
    }
}

void PopupManager::Prepare(PopupType type, Task<Readied> along) {
    if (_activePopups.contains(type)) {
        return;
    }
    _readiedAlong.insert_or_assign(type, std::move(along));
    Prepare(type);
}

void PopupManager::Hide(PopupType type, std::shared_ptr<IPopupResult> result) {
    if (!_activePopups.contains(type)) {
        Logger().Warning("Can't hide popup: {}", type);
        return;
    }
    const Ref<PopupBase> popup = _activePopups[type];
    const Task<> hiding = popup->HideAction(std::move(result));
    if (_activePopups.erase(type) > 0 && _activePopups.empty()) {
        Events::ShowUI.Raise();
    }
    Left(popup, hiding);
}

// A popup that one of the closings shows is not among those hidden, and stays active.
void PopupManager::HideAll() {
    const auto shown = _activePopups;
    std::vector<std::pair<Ref<PopupBase>, Task<>>> hidings;
    for (const auto& [type, popup] : shown) {
        if (_activePopups.contains(type)) {
            hidings.emplace_back(popup, popup->HideAction(nullptr));
        }
    }
    for (const auto& [type, popup] : shown) {
        _activePopups.erase(type);
    }
    for (const auto& [popup, hiding] : hidings) {
        Left(popup, hiding);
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

Ref<PopupBase> PopupManager::MadeOf(PopupType type) const {
    for (const Ref<PopupBase>& popup : _instantiatedPopups) {
        if (popup && popup->Type() == type) {
            return popup;
        }
    }
    return {};
}

Ref<PopupBase> PopupManager::InstanceOf(PopupType type) {
    if (Ref<PopupBase> popup = MadeOf(type)) {
        return popup;
    }
    const Ref<PopupBase> popup = TemplateOf(type).Instantiate<PopupBase>(ParentOf(type));
    const std::vector<std::shared_ptr<Texture>> own = PicturesHeldBy(popup->GetNode());
    _ownPictures[type] = {own.begin(), own.end()};
    return _instantiatedPopups.emplace_back(popup);
}

const Ref<Node>& PopupManager::ParentOf(PopupType type) const {
    return type == PopupType::WorldMap ? _worldSpaceParent : _parent;
}

void PopupManager::ForgetUnlessShown(PopupType type) {
    CancelForgetting(type);
    _forgetting[type] = CallAfter(PictureUse::READIED_PATIENCE, [this, type] {
        _forgetting.erase(type);
        _readied.erase(type);
        _readiedAlong.erase(type);
        if (!MadeOf(type)) {
            TemplateOf(type).DropBuiltAhead();
        }
    });
}

void PopupManager::CancelForgetting(PopupType type) {
    if (const auto forgetting = _forgetting.find(type); forgetting != _forgetting.end()) {
        forgetting->second.Cancel();
        _forgetting.erase(forgetting);
    }
}

// What it holds once it has left counts, since a popup may empty parts of itself afterwards. One that is shown again
// meanwhile keeps its readying.
Task<> PopupManager::Left(Ref<PopupBase> popup, Task<> hiding) {
    const PopupType type = popup->Type();
    co_await hiding;
    if (popup && !popup->GetNode().ActiveSelf() && !_activePopups.contains(type)) {
        _readied.erase(type);
        _readiedAlong.erase(type);
        CancelForgetting(type);
        const std::vector<std::shared_ptr<Texture>> pictures = PicturesHeldBy(popup->GetNode());
        _hiddenPictures[type] = {pictures.begin(), pictures.end()};
    }
}

} // namespace kelmora
