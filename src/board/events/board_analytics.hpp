#pragma once

#include "backend/analytics/analytics_service.hpp"
#include "board/model/board_event_result.hpp"

/// The reports of the tile events. Their "quiz_type" differs: the kind of question at the start, the category at the
/// end.
namespace kelmora::AnalyticsExtensions {

Task<> QuizStarted(IAnalyticsService& analytics, const std::string& eventType, const IxQuiz& quiz);
Task<> BoardEventCompleted(IAnalyticsService& analytics, const std::string& eventType, const BoardEventResult& result);

} // namespace kelmora::AnalyticsExtensions
