#pragma once

#include "server/impl/calendar.hpp"
#include "server/impl/http.hpp"
#include "server/impl/player.hpp"
#include "server/settings.hpp"

#include <optional>
#include <string>

namespace kelmora::server {

class Database;
class QuizBank;

/// All that a route's handler works with. Handlers run one at a time, each in a transaction of its own.
struct Call {
    const server::Request& Request;
    /// What stood in the place of the route's "{}".
    std::string Argument;
    /// The bearer of the token, on the routes that ask for one.
    std::optional<server::Player> Player;
    Seconds Now;

    /// With every default filled in.
    const server::Settings& Settings;
    server::Database& Database;
    server::QuizBank& QuizBank;
};

} // namespace kelmora::server
