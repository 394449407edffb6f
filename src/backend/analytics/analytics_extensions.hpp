#pragma once

#include "backend/analytics/analytics_names.hpp"
#include "backend/analytics/analytics_service.hpp"

namespace kelmora {

/// Every parameter value is a text; whole numbers go through `std::to_string`.
namespace AnalyticsValueExtensions {

/// "true" or "false".
std::string ToParameter(bool value);
/// The empty text when there is no value.
std::string ToParameter(std::optional<bool> value);
/// With four decimals: "0.5000".
std::string ToParameter(float value);
/// Halves go to the even neighbour.
std::string ToRoundedIntParameter(float value);

} // namespace AnalyticsValueExtensions

namespace AnalyticsExtensions {

/// Reports the start of a tile event that has no quiz.
Task<> NonQuizStarted(IAnalyticsService& analyticsService, std::string eventType);

} // namespace AnalyticsExtensions
} // namespace kelmora
