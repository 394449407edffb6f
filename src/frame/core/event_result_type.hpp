#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

/// How an event's result number is read.
enum class EventResultType { Default, TimeQuiz, DistanceQuiz, GlobetrotterEvent, MapQuiz };
BOOST_DESCRIBE_ENUM(EventResultType, Default, TimeQuiz, DistanceQuiz, GlobetrotterEvent, MapQuiz)

} // namespace kelmora
