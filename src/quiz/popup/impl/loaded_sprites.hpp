#pragma once

#include "content/addressables/addressable_service.hpp"

namespace kelmora {

/// The pictures that a reused screen has loaded, so that it can give them back.
class LoadedSprites final : public Object {
public:
    /// `show` is not called once this object is gone, has been released, or has been asked for another picture.
    void Load(const std::string& address, SpriteCallback show);
    void Release();

private:
    std::vector<std::string> _addresses;
    int _wantedLoad = 0;
};

} // namespace kelmora
