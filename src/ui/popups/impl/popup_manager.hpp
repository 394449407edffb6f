#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/render/preload.hpp"
#include "engine/scene/template.hpp"
#include "ui/popups/popup.hpp"

#include <set>

namespace kelmora {

struct PopupRegistry final : Asset {
    void Set(std::vector<std::shared_ptr<Template>> popups) { Popups = std::move(popups); }

    std::vector<std::shared_ptr<Template>> Popups;
    KELMORA_MEMBERS(PopupRegistry, Named("popups", Popups))
};

class PopupManager final : public Component, public IPopupManager {
public:
    void UpdateContext(std::shared_ptr<IPopupContext> context) override;
    void Show(std::shared_ptr<IPopupContext> context, bool showOnTop) override;
    void Prepare(PopupType type) override;
    void Prepare(PopupType type, Task<Readied> along) override;
    void Hide(PopupType type, std::shared_ptr<IPopupResult> result) override;
    void HideAll() override;
    bool IsPopupActive(PopupType type) const override;
    bool IsAnyPopupActive() const override { return !_activePopups.empty(); }
    std::vector<PopupType> ActivePopups() const override;

private:
    const Template& TemplateOf(PopupType type) const;
    /// Empty before its first showing.
    Ref<PopupBase> MadeOf(PopupType type) const;
    Ref<PopupBase> InstanceOf(PopupType type);
    const Ref<Node>& ParentOf(PopupType type) const;
    /// Builds a popup that was never made once what it readies has been loaded, unless it has been shown by then.
    Task<> BuildOnceReadied(PopupType type, Task<Readied> readying);
    /// Drops the readying of a popup that was prepared, unless it has been shown by then.
    void ForgetUnlessShown(PopupType type);
    void CancelForgetting(PopupType type);
    /// Drops its readying, and notes what it holds once it has left.
    Task<> Left(Ref<PopupBase> popup, Task<> hiding);

    std::shared_ptr<PopupRegistry> _popupRegistry;
    Ref<Node> _parent;
    Ref<Node> _worldSpaceParent;
    OrderedMap<PopupType, Ref<PopupBase>> _activePopups;
    std::vector<Ref<PopupBase>> _instantiatedPopups;
    /// What was readied for a popup's coming showing, until it has been hidden again: for its first showing, the art
    /// that its template names, beside the popup itself, which its template holds built; and what its opener readied
    /// along with it.
    std::map<PopupType, Task<Readied>> _readied;
    std::map<PopupType, Task<Readied>> _readiedAlong;
    std::map<PopupType, TimedCall> _forgetting;
    /// What each held as its template built it, before any showing gave it what to show: its own art, which it draws
    /// whatever it is given.
    std::map<PopupType, std::set<std::weak_ptr<Texture>, std::owner_less<>>> _ownPictures;
    /// What each held when it was last hidden.
    std::map<PopupType, std::vector<std::weak_ptr<Texture>>> _hiddenPictures;
    KELMORA_COMPONENT(PopupManager, _popupRegistry, _parent, _worldSpaceParent)
};

} // namespace kelmora
