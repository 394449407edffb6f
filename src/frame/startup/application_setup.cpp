#include "backend/analytics/analytics_service.hpp"
#include "engine/scene/component.hpp"
#include "frame/services/services.hpp"
#include "player/user/ix_user_service.hpp"

namespace kelmora {

/// At quit, stops the analytics and pushes the player's profile to the backend.
class ApplicationSetup final : public Component {
    /// Ahead of the scene's bootstrapper, which ends the services.
    int NoticeOrder() const override { return -1; }

    void OnApplicationQuit() override {
        if (Services::Has<IAnalyticsService>()) {
            Services::Get<IAnalyticsService>()->Cleanup();
        }
        if (Services::Has<IIxUserService>()) {
            Services::Get<IIxUserService>()->Sync();
        }
    }

    KELMORA_COMPONENT(ApplicationSetup)
};

} // namespace kelmora
