#pragma once

#include "board/registries/board_registries.hpp"
#include "engine/assets/asset_library.hpp"

namespace kelmora {

/// A default registry, and in front of it the current area's own, if it has one: so an area can restyle some entries
/// and inherit the rest. It loads the default at once, and keeps that for as long as it lives.
template <class Registry>
class AreaFirstRegistry {
public:
    void Load(int areaId) {
        _areaOverride = Resources().Find<Registry>(fmt::format("{}_{}", Registry::DEFAULT_KEY, areaId));
    }

    /// Empty when neither has the type.
    template <class Type>
    auto Get(Type type) const {
        if (_areaOverride) {
            if (auto own = _areaOverride->Get(type)) {
                return own;
            }
        }
        return _default->Get(type);
    }

    void Clear() { _areaOverride.reset(); }

private:
    std::shared_ptr<Registry> _default = Resources().Get<Registry>(Registry::DEFAULT_KEY);
    std::shared_ptr<Registry> _areaOverride;
};

using BoardRegistryHelper = AreaFirstRegistry<BoardRegistry>;
using BoardAssetsHelper = AreaFirstRegistry<BoardAssets>;

} // namespace kelmora
