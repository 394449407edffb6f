#pragma once

#include "content/addressables/addressable_service.hpp"

#include <set>

namespace kelmora {

/// The pictures that a reused screen has loaded, so that it can give them back. It holds each address once, however
/// often it is asked for it, and only while the picture is still wanted.
class LoadedSprites final : public Object {
public:
    /// `show` is not called once this object is gone, has been released, or has been asked for another picture.
    void Load(const std::string& address, SpriteCallback show);
    void Release();

private:
    std::set<std::string> _addresses;
    int _wantedLoad = 0;
};

} // namespace kelmora
