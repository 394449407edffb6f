/*
 * Listens for one key while enabled and uses it to switch a popup on and off, passing a growing
 * part of the test list.
 */
#include "engine/input/input.hpp"
#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/area_popups/area_popup_contexts.hpp"

namespace kelmora {

/// F opens and closes the popup of new tiles, with one more kind of tile each time.
class NewTilesTester final : public Component {
    void OnEnable() override { Input::KeyPressed().Add(this, &NewTilesTester::OnKey); }
    void OnDisable() override { Input::KeyPressed().Remove(this, &NewTilesTester::OnKey); }

    void OnKey(Key key) {
        if (key != Key::F) {
            return;
        }
        const auto popups = Services::Get<IPopupManager>();
        if (popups->IsPopupActive(PopupType::NewTiles)) {
            popups->HideAll();
            return;
        }
        const int count = std::ssize(_testTiles);
        // The first opening passes 10, the second 10 and 30. The minimum keeps the end within the
        // list when the index equals the count.
        const std::vector<int> tiles(_testTiles.begin(), _testTiles.begin() + std::min(_i + 1, count));
        popups->Show(std::make_shared<NewTilesPopupContext>(tiles), false);
        // Advances only when the popup opens, not when it closes, and returns to 0 after the index
        // has reached the count.
        _i = _i < count ? _i + 1 : 0;
    }

    std::vector<int> _testTiles{10, 30, 70, 80};
    int _i = 0;
    KELMORA_COMPONENT(NewTilesTester, _testTiles)
};

} // namespace kelmora
