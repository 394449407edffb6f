/*
 * Registers the quiz and streak services, then starts them. Install must come before
 * InitializeAsync, which fetches both from the registry; the quiz service is awaited to the end
 * before the streaks start.
 */
#include "quiz/quiz_module_installer.hpp"

#include "frame/services/services.hpp"
#include "quiz/service/impl/quiz_service.hpp"
#include "quiz/store/impl/quiz_storage.hpp"
#include "quiz/streak/impl/streak_service.hpp"

namespace kelmora {

void QuizModuleInstaller::Install() {
    Services::Add<IQuizService>(std::make_shared<QuizService>(std::make_shared<QuizStorage>()));
    Services::Add<IStreakService>(std::make_shared<StreakService>());
}

Task<> QuizModuleInstaller::InitializeAsync() {
    co_await Services::Get<IQuizService>()->InitializeAsync();
    Services::Get<IStreakService>()->Initialize();
}

} // namespace kelmora
