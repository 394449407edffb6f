/*
 * Shows the world map, either to browse or to play a flight. OnShow starts the map service,
 * subscribes to it and then either travels or lifts the camera and input locks; OnHide cleans up
 * and unsubscribes. When browsing, a tap on a city opens the toast with the progress in the
 * current area. After a flight, a fade covers the screen and the popup closes beneath it.
 */
#include "engine/graphics/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "frame/core/constants.hpp"
#include "frame/drag/drag_handler.hpp"
#include "frame/events/events.hpp"
#include "player/progression/progression_service.hpp"
#include "ui/popups/popup.hpp"
#include "ui/transitions/transition_service.hpp"
#include "world/areas/area_service.hpp"
#include "world/world_map/impl/world_map_toast_panel.hpp"
#include "world/world_map/world_map_popup_context.hpp"
#include "world/world_map/world_map_service.hpp"

namespace kelmora {

/// The journey on a map that the player can drag about; or, between two cities, the flight from one to the next.
class WorldMapPopup final : public Popup<WorldMapPopupContext> {
    static constexpr float FADE_SECONDS = 0.5f;

    static ServiceRef<IWorldMapService> Map() { return Services::Get<IWorldMapService>(); }

    static float ProgressInCurrentArea() {
        const UserAreaInfo& info = Services::Get<IProgressionService>()->Get()->AreaInfo;
        const auto area = Services::Get<IAreaService>()->Get(info.Id);
        // An unknown area or one without upgrades counts as no progress, which also keeps the
        // division below from a zero divisor.
        if (!area || area->Upgrades.empty()) {
            return 0;
        }
        // Cast before dividing, since whole numbers would give 0 for all but a full area: 3 of 8
        // upgrades give 0.375.
        return static_cast<float>(info.UnlockedUpgrades.size()) / static_cast<float>(area->Upgrades.size());
    }

    void OnContextSet(std::shared_ptr<WorldMapPopupContext> /*context*/) override {}

    void OnShow() override {
        _toastPanel->SetActive(false);
        _canvas->SetWorldCamera(_camera);
        // Comes before the map's locations are asked for and before the locks are lifted below.
        Map()->Initialise(Ctx->CurrentLocationId, GetNode().Get<DragHandler>(), _camera);
        Map()->Locations().LocationClicked.Add(this, &WorldMapPopup::OnIconClicked);

        // A flight shrinks the button to nothing, so each showing restores it.
        _closeButton->GetNode().SetLocalScale(1);
        _backgroundButton->Clicked.Add(this, [this] { _toastPanel->Hide(); });
        // Both are added before Travel, which may complete before it returns; added later, they
        // would miss that and the popup would stay open.
        Map()->TravelStarted.Add(this, &WorldMapPopup::OnTravelStarted);
        Map()->TravelCompleted.Add(this, &WorldMapPopup::OnTravelCompleted);

        // The flight starts one id earlier: 3 flies from 2 to 3. At 0 or below the map is there to
        // browse.
        if (Ctx->TravelToIndex > 0) {
            Map()->Travel(Ctx->TravelToIndex - 1, Ctx->TravelToIndex);
        } else {
            // Only browsing lifts the locks here; for a flight this popup leaves them as they are.
            Events::ToggleCameraLock.Raise(false);
            Events::ToggleInputLock.Raise(false);
        }
    }

    Task<> OnHide() override {
        _backgroundButton->Clicked.RemoveAll(this);
        Map()->Cleanup();
        Map()->TravelStarted.RemoveAll(this);
        Map()->TravelCompleted.RemoveAll(this);
        co_return;
    }

    void OnCloseButtonClicked() override { Close(nullptr); }

    void OnIconClicked(const Ref<WorldMapIcon>& icon) {
        // Built anew for each tap, so the progress is that of the moment. The callback lets the
        // toast close the whole popup.
        _toastPanel->SetContext(std::make_shared<WorldMapToastPanelContext>(icon, ProgressInCurrentArea(),
                                                                            [this] { OnCloseButtonClicked(); }));
        // OnShow left the panel inactive, so it is switched on before it is shown.
        _toastPanel->SetActive(true);
        _toastPanel->Show();
    }

    // Scaled to nothing, the button gives no way to close the popup during the flight.
    void OnTravelStarted() { _closeButton->GetNode().SetLocalScale(0); }

    void OnTravelCompleted() {
        const auto fade =
            std::make_shared<SolidColorTransitionContext>(Constants::Transitions::Colors::Default, FADE_SECONDS);
        // Closes only once the colour covers the screen, so the map is not seen to vanish.
        fade->TransitionInCompleted.Add(this, [this] {
            Services::Get<ITransitionService>()->TransitionOut();
            Close(nullptr);
        });
        // A travel that could not be played ends inside the show, before the manager knows of this popup.
        Tween::Call(this, 0, [fade] { Services::Get<ITransitionService>()->TransitionIn(fade); });
    }

    Ref<Button> _backgroundButton;
    Ref<Button> _closeButton;
    Ref<WorldMapToastPanel> _toastPanel;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    KELMORA_COMPONENT(WorldMapPopup, _backgroundButton, _closeButton, _toastPanel, _camera, _canvas)
};

} // namespace kelmora
