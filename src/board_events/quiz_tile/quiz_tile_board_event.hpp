#pragma once

#include "board/events/quiz_event_context.hpp"
#include "board/model/board_event_result.hpp"
#include "board_events/board_event.hpp"
#include "engine/render/preload.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "quiz/model/ix_quiz_category.hpp"
#include "quiz/popup/tile_quiz_popup_context.hpp"

#include <set>

namespace kelmora {

/// Serves all quiz tiles of a board. It fetches the quiz while the pawn walks, asks it behind the sliding doors, has
/// the answer judged, and pays when the popup closes. A distance tile asks nothing, and gives a free roll.
class QuizTileBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    using QuizTask = Task<std::shared_ptr<IxQuiz>>;

    void OnMoveToInitiated(int index);
    void OnPlayerStoppedOnTile(int index);
    Task<> OnTransitionInCompleted(TileType tileType, int tileIndex);

    /// The held fetch, whatever its category; else a new one, which is then held.
    QuizTask GetQuiz(IxQuizCategory quizType);
    Task<> ForgetOnFailure(QuizTask fetch);
    QuizTask GetQuizOfCategory(IxQuizCategory quizType);
    /// Readies what the tile's popup will draw of the fetched quiz, so that the frame which shows it costs no more than
    /// others. Nothing when that fails: opening the quiz meets the fault again, and reports it.
    Task<Readied> ReadyPictures(TileType tileType, QuizTask fetch);

    Task<> OpenQuiz(TileType tileType, int tileIndex);
    std::shared_ptr<TileQuizPopupContext> GetMinigameQuizPopupContext(int tileIndex, const BoardEventResult& result);
    std::shared_ptr<TileQuizPopupContext> GetImageSeekrPopupContext(int tileIndex, const BoardEventResult& result);
    template <class Context>
    std::shared_ptr<TileQuizPopupContext> Connect(std::shared_ptr<Context> context, int tileIndex,
                                                  const BoardEventResult& result);

    Task<> EvaluateAnswerAction(PlayerAnswer answer, std::shared_ptr<TileQuizPopupContext> context);
    void OnPopupClosed(const std::shared_ptr<TileQuizPopupResult>& popupResult, BoardEventResult result);
    void OnEventCompleted(const BoardEventResult& result);
    void ForgetQuiz();

    std::shared_ptr<BoardContext> _context;
    std::set<TileType> _compatibleTileTypes;
    QuizEventContext _quizEventContext;
    std::shared_ptr<TileQuizPopupContext> _popupContext;
    /// Null unless a quiz is being played.
    std::shared_ptr<IxQuiz> _quiz;
    QuizTask _quizTask;
    /// What `_quizTask` was started for.
    IxQuizCategory _quizTaskCategory = IxQuizCategory::None;
    /// Held until the quiz is over, since the popup loads its pictures in the frames after it shows.
    Task<Readied> _readyPictures;
    Tween _entryDelay;
};

} // namespace kelmora
