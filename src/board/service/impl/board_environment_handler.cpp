/*
 * Keeps at most one city in the scene.
 */
#include "board/service/impl/board_environment_handler.hpp"

#include "board/registries/board_registries.hpp"
#include "engine/assets/asset_library.hpp"

namespace kelmora {

void BoardEnvironmentHandler::Show(int boardId) {
    // Runs before the lookup, so a failed Show leaves no city standing.
    Cleanup();
    _instance = Resources().Get<Template>(BoardEnvironmentKey(boardId));
    _environment = _instance->Instantiate();
}

void BoardEnvironmentHandler::Cleanup() {
    // The member is emptied first, so a second Cleanup finds nothing to destroy.
    if (const Ref<Node> environment = std::exchange(_environment, {})) {
        environment->Destroy();
    }
}

} // namespace kelmora
