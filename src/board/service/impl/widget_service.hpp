#pragma once

#include "board/service/widget_service.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

struct IxCoExplorerEvent;

class WidgetService final : public Component, public IWidgetService {
public:
    void Initialise() override;
    void ShowGlobetrotterOnAppStart() override;

private:
    /// Fills the widget with the race to show now: at each board load, when the standings close and when the race's
    /// time runs out.
    Task<> Load();
    Task<> OnGlobetrotterWidgetClicked();
    void OnGlobetrotterFinished(const IxCoExplorerEvent& race);

    /// A node with a component that takes a `GlobetrotterWidgetContext`. A scene without one shows nothing of the race.
    Ref<Node> _globetrotterWidget;
    KELMORA_COMPONENT(WidgetService, Optional(_globetrotterWidget))
};

} // namespace kelmora
