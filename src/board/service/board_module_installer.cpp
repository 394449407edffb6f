/*
 * Registers the board's services and prepares them at each set-up of the scene. The board service
 * stays the same object while its handlers are renewed; the widget and roll services are
 * registered with local scope.
 */
#include "board/service/board_module_installer.hpp"

#include "board/service/current_board.hpp"
#include "board/service/impl/board_roll_service.hpp"
#include "board/service/impl/board_service.hpp"
#include "board/service/impl/widget_service.hpp"
#include "engine/scene/scenes.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

void BoardModuleInstaller::Install() {
    Services::Add<IBoardService>(std::make_shared<BoardService>());
}

void BoardModuleInstaller::Initialise() {
    CurrentBoard()->Initialize();
}

void BoardModuleInstaller::InstallSceneScope() {
    Services::Add<IWidgetService>(Scenes::Find<WidgetService>(), ServiceScope::Local);
    Services::Add<IRollService>(std::make_shared<BoardRollService>(), ServiceScope::Local);
}

void BoardModuleInstaller::InitialiseSceneScope() {
    Services::Get<IWidgetService>()->Initialise();
    // Comes last, when the widgets are initialised and there is a roll service for the onboarding
    // to replace.
    Services::Get<IOnboardingService>()->OnBoardLoaded();
}

} // namespace kelmora
