#include "quiz/popup/impl/loaded_sprites.hpp"

#include "frame/services/services.hpp"

namespace kelmora {
namespace {

void GiveBack(const std::string& address) {
    if (Services::Has<IAddressableService>()) {
        Services::Get<IAddressableService>()->UnloadSprite(address);
    }
}

} // namespace

void LoadedSprites::Load(const std::string& address, SpriteCallback show) {
    const auto onLoaded = [self = Ref(this), load = ++_wantedLoad, address, show](std::shared_ptr<Sprite> sprite) {
        const bool isWanted = self && load == self->_wantedLoad;
        // The service counts this answer as a hold of its own; only a picture still wanted is kept, and by one hold.
        if (!isWanted || !self->_addresses.insert(address).second) {
            GiveBack(address);
        }
        if (isWanted && sprite) {
            show(std::move(sprite));
        }
    };
    Services::Get<IAddressableService>()->LoadSprite(address, onLoaded);
}

void LoadedSprites::Release() {
    ++_wantedLoad;
    for (const std::string& address : std::exchange(_addresses, {})) {
        GiveBack(address);
    }
}

} // namespace kelmora
