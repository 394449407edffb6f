#pragma once

#include "engine/core/object.hpp"
#include "quiz/model/quiz_result.hpp"
#include "quiz/streak/streak_service.hpp"

namespace kelmora {

/// The streak itself lies in the progression record, and so outlasts a run.
class StreakService final : public IStreakService, public Object {
public:
    int CurrentStreak() const override;
    int PreviousStreak() const override { return _previousStreak; }
    void Initialize() override;
    void IncreasePlayerStreak() override;
    void ResetPlayerStreak() override { ChangeTo(0); }

private:
    void OnAnswerEvaluated(const std::shared_ptr<QuizResult>& result);
    void ChangeTo(int streak);

    int _previousStreak = 0;
};

} // namespace kelmora
