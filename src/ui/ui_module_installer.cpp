/*
 * Registers the tooltip service, a component on a loaded template, and the transition service, a
 * plain object; InstallAsync must finish before Initialise, which looks up the transition service
 * and has it create its handlers.
 */
#include "ui/ui_module_installer.hpp"

#include "frame/services/service_template.hpp"
#include "frame/services/services.hpp"
#include "ui/tooltips/impl/tooltip_service.hpp"
#include "ui/transitions/impl/transition_service.hpp"

namespace kelmora {

Task<> UIModuleInstaller::InstallAsync() {
    const Ref<Node> node = co_await InstantiateServiceTemplate(
        TOOLTIP_SERVICE_KEY,
        "Cannot load Tooltip service: Make sure that it has services/tooltoipService as an address");
    Services::Add<ITooltipService>(node->Get<TooltipService>());
    Services::Add<ITransitionService>(std::make_shared<TransitionService>());
}

void UIModuleInstaller::Initialise() {
    Services::Get<ITransitionService>()->Initialize();
}

} // namespace kelmora
