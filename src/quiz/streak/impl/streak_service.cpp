/*
 * Turns each evaluated answer of the default mode into a change of the stored streak, and a long
 * enough streak into a coin bonus on that same result. Verdicts arrive only after `Initialize`.
 * The streak is read from the progression record each time; just the value before the last change
 * is held here.
 */
#include "quiz/streak/impl/streak_service.hpp"

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "quiz/service/quiz_service.hpp"

namespace kelmora {
namespace {

/// For the streaks from 1 up.
constexpr std::array COIN_MULTIPLIERS = {1.0f, 1.2f, 1.3f, 1.4f, 1.5f};
constexpr int MAX_STREAK = COIN_MULTIPLIERS.size();
constexpr int FIRST_STREAK_WITH_BONUS = 2;

} // namespace

int StreakService::CurrentStreak() const {
    return Services::Get<IProgressionService>()->Get()->Value(StatsType::Streak);
}

void StreakService::Initialize() {
    Services::Get<IQuizService>()->AnswerEvaluated.Add(this, &StreakService::OnAnswerEvaluated);
}

void StreakService::IncreasePlayerStreak() {
    ChangeTo(std::clamp(SaturatingAdd(CurrentStreak(), 1), 0, MAX_STREAK));
}

void StreakService::OnAnswerEvaluated(const std::shared_ptr<QuizResult>& result) {
    if (result->Mode != MiniGameMode::Default) {
        return;
    }
    if (!result->IsCorrect) {
        ResetPlayerStreak();
        return;
    }
    IncreasePlayerStreak();
    // Read after the increase, so the second right answer in a row already pays: streak 2 takes
    // index 1, which is 1.2.
    if (const int streak = CurrentStreak(); streak >= FIRST_STREAK_WITH_BONUS) {
        result->RewardBundle->SetBonus(CoinBonusType::StreakBonus, COIN_MULTIPLIERS[std::min(streak, MAX_STREAK) - 1]);
    }
}

void StreakService::ChangeTo(int streak) {
    const auto progression = Services::Get<IProgressionService>();
    const auto record = progression->Get();
    // Must be read before the record is overwritten below.
    _previousStreak = record->Value(StatsType::Streak);
    record->Set(StatsType::Streak, streak);
    record->Set(StatsType::StreakPrevious, _previousStreak);
    progression->Update(record);
}

} // namespace kelmora
