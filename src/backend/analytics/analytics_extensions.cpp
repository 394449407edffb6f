#include "backend/analytics/analytics_extensions.hpp"

#include "engine/math/math.hpp"

#include <fmt/format.h>

namespace kelmora {

std::string AnalyticsValueExtensions::ToParameter(bool value) {
    return value ? "true" : "false";
}

std::string AnalyticsValueExtensions::ToParameter(std::optional<bool> value) {
    return value ? ToParameter(*value) : std::string();
}

std::string AnalyticsValueExtensions::ToParameter(float value) {
    return fmt::format("{:.4f}", value);
}

std::string AnalyticsValueExtensions::ToRoundedIntParameter(float value) {
    return std::to_string(RoundToInt(value));
}

Task<> AnalyticsExtensions::NonQuizStarted(IAnalyticsService& analyticsService, std::string eventType) {
    return analyticsService.SendBoardEventStarted({{AnalyticParameterKey::EVENT_TYPE, std::move(eventType)}});
}

} // namespace kelmora
