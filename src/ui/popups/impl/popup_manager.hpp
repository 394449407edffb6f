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
    Ref<PopupBase> InstanceOf(PopupType type);

    std::shared_ptr<PopupRegistry> _popupRegistry;
    Ref<Node> _parent;
    Ref<Node> _worldSpaceParent;
    OrderedMap<PopupType, Ref<PopupBase>> _activePopups;
    std::vector<Ref<PopupBase>> _instantiatedPopups;
    std::map<PopupType, Task<HeldAssets>> _preparedArt;
    KELMORA_COMPONENT(PopupManager, _popupRegistry, _parent, _worldSpaceParent)
};

} // namespace kelmora
