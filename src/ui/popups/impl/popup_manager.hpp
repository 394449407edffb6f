#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/render/preload.hpp"
#include "engine/scene/template.hpp"
#include "ui/popups/popup.hpp"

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
    /// Lets the art of a popup that was prepared go again, unless it has been shown by then.
    void ForgetUnlessShown(PopupType type);
    void CancelForgetting(PopupType type);
    Task<> UnloadAfter(Ref<PopupBase> popup, Task<> hiding);
    void UnloadWhenAlone(const Ref<PopupBase>& popup);
    void UnloadHidden();

    std::shared_ptr<PopupRegistry> _popupRegistry;
    Ref<Node> _parent;
    Ref<Node> _worldSpaceParent;
    OrderedMap<PopupType, Ref<PopupBase>> _activePopups;
    std::vector<Ref<PopupBase>> _instantiatedPopups;
    /// For a popup's first showing, the art that its template names.
    std::map<PopupType, Task<HeldAssets>> _preparedArt;
    std::map<PopupType, TimedCall> _forgetting;
    /// Those that have left the screen, with the pictures that they held then.
    std::map<PopupType, std::vector<std::shared_ptr<Texture>>> _hidden;
    /// When each of those was last hidden, by `Time::Real`.
    std::map<PopupType, double> _hiddenAt;
    TimedCall _unloading;
    /// What each held when it was last hidden.
    std::map<PopupType, std::vector<std::weak_ptr<Texture>>> _hiddenPictures;
    KELMORA_COMPONENT(PopupManager, _popupRegistry, _parent, _worldSpaceParent)
};

} // namespace kelmora
