/*
 * Puts the debug panel's sections behind a service. Install registers it and Initialise then fills
 * the panel through it, so Install has to come first. Adding and removing pass straight on to
 * DebugPanel; the service itself keeps just the flag that it has been filled.
 */
#include "frame/dev_console/dev_console_installer.hpp"

#include "engine/debug_panel/debug_panel.hpp"
#include "frame/dev_console/dev_console_service.hpp"
#include "frame/dev_console/impl/sections.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

namespace {

class DevConsoleService final : public IDevConsoleService {
public:
    void Initialise() override {
        if (std::exchange(_isInitialized, true)) {
            return;
        }
        // The sections are built here and not in Install, since AreaSection reads the current
        // area's id in its constructor.
        AddSection(std::make_shared<QuizSection>());
        AddSection(std::make_shared<TicketsSection>());
        AddSection(std::make_shared<CoinsSection>());
        AddSection(std::make_shared<TeleportSection>());
        AddSection(std::make_shared<ProgressionSection>());
        AddSection(std::make_shared<AreaSection>());
        AddSection(std::make_shared<MissionsSection>());
        AddSection(std::make_shared<GeneralSection>());
    }

    void AddSection(std::shared_ptr<OptionContainer> section) override {
        DebugPanel::AddOptionContainer(std::move(section));
    }
    void RemoveSection(const std::shared_ptr<OptionContainer>& section) override {
        DebugPanel::RemoveOptionContainer(section);
    }

private:
    bool _isInitialized = false;
};

} // namespace

void DevConsoleInstaller::Install() {
    Services::Add<IDevConsoleService>(std::make_shared<DevConsoleService>());
}

void DevConsoleInstaller::Initialise() {
    Services::Get<IDevConsoleService>()->Initialise();
}

} // namespace kelmora
