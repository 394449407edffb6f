#pragma once

#include "board/location/board_location_service.hpp"

namespace kelmora {

/// The board is all in its scene and the same for every area, so there is nothing to load or to clear.
class BoardLocationService final : public IBoardLocationService, public Object {
public:
    void Initialize() override {}
    void Clear() override {}
    Task<> LoadContent(int) override { co_return; }
    void LoadView() override;
};

} // namespace kelmora
