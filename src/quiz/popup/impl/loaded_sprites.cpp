#include "quiz/popup/impl/loaded_sprites.hpp"

#include "frame/services/services.hpp"

namespace kelmora {

void LoadedSprites::Load(const std::string& address, SpriteCallback show) {
    const auto onLoaded = [self = Ref(this), load = ++_wantedLoad, address, show](std::shared_ptr<Sprite> sprite) {
        if (!self) {
            return;
        }
        self->_addresses.push_back(address);
        if (sprite && load == self->_wantedLoad) {
            show(std::move(sprite));
        }
    };
    Services::Get<IAddressableService>()->LoadSprite(address, onLoaded);
}

void LoadedSprites::Release() {
    ++_wantedLoad;
    for (const std::string& address : std::exchange(_addresses, {})) {
        if (Services::Has<IAddressableService>()) {
            Services::Get<IAddressableService>()->UnloadSprite(address);
        }
    }
}

} // namespace kelmora
