/*
 * Applies a quality level straight to the render settings and keeps no copy of it. `Install` has
 * to come before `Initialize`, which finds the service through the registry.
 */
#include "frame/settings/settings_module_installer.hpp"

#include "engine/render/render_settings.hpp"
#include "frame/services/services.hpp"
#include "frame/settings/settings_service.hpp"

namespace kelmora {

namespace {

class SettingsService final : public ISettingsService {
public:
    void Initialize() override { SetQuality(2); }
    void SetQuality(int level) override { RenderSettings::Current().SetQualityLevel(level); }
    void IncreaseQuality() override { SetQuality(1); }
    void DecreaseQuality() override { SetQuality(0); }
};

} // namespace

void SettingsModuleInstaller::Install() {
    Services::Add<ISettingsService>(std::make_shared<SettingsService>());
}

void SettingsModuleInstaller::Initialize() {
    // Throws when the service is missing, because an empty result can't be used.
    Services::Get<ISettingsService>()->Initialize();
}

} // namespace kelmora
