#include "board/service/board_service.hpp"
#include "engine/scene/template.hpp"
#include "frame/startup/scene_bootstrapper.hpp"

namespace kelmora {

/// Opens the board, which many popups need beneath them, and takes the testers along.
class PopupTestSceneBootstrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override {
        _testers->Instantiate()->KeepAcrossScenes();
        Services::Get<IBoardService>()->LoadBoardView(true, true);
    }

    std::shared_ptr<Template> _testers;
    KELMORA_COMPONENT(PopupTestSceneBootstrapper, _testers)
};

} // namespace kelmora
