#pragma once

#include "board/service/board_environment_handler.hpp"
#include "board/service/board_query_handler.hpp"
#include "board/service/board_service.hpp"
#include "board/service/camera_handler.hpp"
#include "board/service/pin_handler.hpp"
#include "board/service/roll_handler.hpp"
#include "board/service/tile_bonus_handler.hpp"
#include "board/service/tiles_visuals_handler.hpp"
#include "board/service/upgrade_visuals_handler.hpp"
#include "frame/services/services.hpp"

namespace kelmora {

/// The board service, with all its handlers' interfaces at hand: `CurrentBoard()->Pin()->Move(3)`.
inline ServiceRef<IBoardService> CurrentBoard() {
    return Services::Get<IBoardService>();
}

} // namespace kelmora
