#pragma once

#include "server/impl/call.hpp"

/// Dealing quizzes and taking their results. No quiz comes to a player twice before its category is used up.
namespace kelmora::server::quizzes {

Response DealOne(const Call& call);
Response DealSeveral(const Call& call);
Response DealForArea(const Call& call);
Response SaveResults(const Call& call);

} // namespace kelmora::server::quizzes
