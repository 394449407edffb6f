/*
 * Flattens a quiz, or the result of a tile event, into named parameters and hands them to the
 * analytics service. Neither function waits for the sending: the service's task goes straight back
 * to the caller.
 */
#include "board/events/board_analytics.hpp"

#include "backend/analytics/analytics_extensions.hpp"
#include "engine/core/enum_name.hpp"
#include "quiz/model/ix_quiz.hpp"

namespace kelmora {

using AnalyticsValueExtensions::ToParameter;

Task<> AnalyticsExtensions::QuizStarted(IAnalyticsService& analytics, const std::string& eventType,
                                        const IxQuiz& quiz) {
    AnalyticsParameters parameters;
    parameters["event_type"] = eventType;
    parameters["quiz_id"] = quiz.Id;
    parameters["quiz_type"] = EnumName(quiz.QuestionType);
    parameters["quiz_answer_type"] = EnumName(quiz.AnswerType);
    return analytics.SendBoardEventStarted(std::move(parameters));
}

Task<> AnalyticsExtensions::BoardEventCompleted(IAnalyticsService& analytics, const std::string& eventType,
                                                const BoardEventResult& result) {
    const auto& bundle = result.RewardBundle;
    AnalyticsParameters parameters;
    parameters["event_type"] = eventType;
    // Without a bundle the key is still set, but holds no value, so a missing reward stays
    // distinct from a reward of "0". The tickets below follow the same rule.
    parameters["coin_reward"] = bundle ? std::optional(std::to_string(bundle->CoinsWithAllBonuses())) : std::nullopt;
    parameters["ticket_reward"] = bundle ? std::optional(std::to_string(bundle->Tickets())) : std::nullopt;
    parameters["succeeded"] = ToParameter(result.Success);
    // An event without a quiz leaves these three keys out altogether.
    if (const auto& quiz = result.QuizData) {
        parameters["quiz_id"] = quiz->Id;
        parameters["quiz_type"] = EnumName(quiz->Category);
        parameters["quiz_answer_type"] = EnumName(quiz->AnswerType);
    }
    // For other tile types the two keys are absent, rather than false and 0.
    if (result.EventTileType == TileType::DurovodIzavo) {
        parameters["did_quit"] = ToParameter(result.DidQuit);
        parameters["completed_rounds"] = std::to_string(result.CompletedRounds);
    }
    return analytics.SendBoardEventCompleted(std::move(parameters));
}

} // namespace kelmora
