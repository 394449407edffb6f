#include "board/registries/board_registries.hpp"
#include "board/service/saved_stats.hpp"
#include "engine/render/preload.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"

namespace kelmora {

/// For the scene before the board: readies the board's art while that scene's view shows, which is most of the work of
/// loading it. It outlives its scene, and goes once the board has loaded. What the board's first frame does not draw,
/// such as the art of hidden panels, then goes back to its encoded form.
class BoardPreloader final : public Component {
    void OnCreate() override {
        Events::ViewShown.Add(this, &BoardPreloader::Preload);
        Events::Board::Loaded.Add(this, [this] { Leave(); });
    }

    void Leave() {
        if (_art && _art->IsDone() && _art->Status() == TaskStatus::Succeeded) {
            PictureUse::DropAfterNextDraw(std::const_pointer_cast<ReadiedArt>(_art->Result()));
        }
        GetNode().Destroy();
    }

    void Preload() {
        Events::ViewShown.RemoveAll(this);
        GetNode().KeepAcrossScenes();
        const int areaId = SavedStats::Record()->AreaInfo.Id;
        std::vector<std::string> keys{
            _scene.Path(),
            std::string(BoardRegistry::DEFAULT_KEY),
            std::string(BoardAssets::DEFAULT_KEY),
            BoardUpgradesRegistry::KeyOf(areaId),
            BoardEnvironmentKey(areaId),
        };
        _art = ReadyArt(std::move(keys));
    }

    SceneReference _scene;
    std::optional<Task<Readied>> _art;
    KELMORA_COMPONENT(BoardPreloader, _scene)
};

} // namespace kelmora
