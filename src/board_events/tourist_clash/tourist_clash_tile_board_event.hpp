#pragma once

#include "board_events/board_event.hpp"
#include "board_events/tourist_clash/tourist_clash_popup_context.hpp"
#include "engine/render/preload.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

/// The Durovod Izavo tile: prepares a contest of five stored quizzes against the co-explorers, has its answers judged,
/// and afterwards pays and resets the chest. A contest that breaks off without a result leaves the chest as it was.
class TouristClashTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    void OnMoveToInitiated(int index);
    using Quizzes = std::vector<std::shared_ptr<IxQuiz>>;
    using Rounds = std::vector<std::shared_ptr<MiniGamePopupContext>>;

    Task<> OnPlayerStoppedOnTile(int index);
    Task<> PrepareContest(int tileIndex);
    Task<Rounds> PrepareRounds(Quizzes quizzes);
    static Task<Readied> ReadyPictures(std::shared_ptr<IxQuiz> quiz, std::shared_ptr<MiniGameTheme> theme);
    /// The round at that index of the contest.
    std::shared_ptr<MiniGamePopupContext> CreateRound(std::shared_ptr<IxQuiz> quiz,
                                                      std::shared_ptr<MiniGameTheme> theme, size_t index);
    void OpenContest(int tileIndex, std::vector<IxCoExplorerGroupMember> coExplorers, Rounds rounds);

    Task<> EvaluateAnswerAction(PlayerAnswer answer, std::shared_ptr<MiniGamePopupContext> ctx);
    Task<> OnTouristClashCompleted(std::shared_ptr<TouristClashPopupResult> result);

    /// Null once the board has gone.
    std::shared_ptr<BoardContext> _context;
    /// What the rounds' quiz popups draw beyond their own art, readied one round ahead.
    ReadiedInTurn _roundPictures;
    std::vector<IxQuizCategory> _excludedCategories{IxQuizCategory::ImageCities, IxQuizCategory::ImagePlaces,
                                                    IxQuizCategory::Distance};
};

} // namespace kelmora
