/*
 * Plays turns of the running game through its buttons, with loaded dice and a recording wrapper
 * around the popup manager. `StartOnBoard` comes first, as it sets up the record and the event
 * listeners on which other steps rely. A turn is then `RollOnto` to reach a tile, `AnswerQuiz` for
 * a question and `WaitForTurn` until popups and locks are gone. The right answer is read from the
 * recorded contexts, while further helpers look at pictures, popups and analytics.
 */
#include "tests/support/turn_test.hpp"

#include "board/roll/roll_service.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "frame/events/events.hpp"
#include "player/progression/progression_service.hpp"
#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/model/ix_quiz.hpp"
#include "quiz/popup/image_seekr_context.hpp"
#include "quiz/popup/mini_game_popup_context.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/areas/area_service.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

namespace {

using Contexts = std::vector<std::shared_ptr<IPopupContext>>;

/// The game admits one roll in half a second.
constexpr double PAUSE_BEFORE_ROLL = 0.6;

// Gives the same number at each roll, until `RollOnto` puts in another.
struct LoadedDice final : IRollService {
    explicit LoadedDice(int number) : Number(number) {}
    int GetRoll() override { return Number; }

    int Number;
};

/// Lets the test read the question over the player's shoulder.
class WatchedPopups final : public IPopupManager {
public:
    explicit WatchedPopups(std::shared_ptr<Contexts> shown) : _shown(std::move(shown)) {}

    void Show(std::shared_ptr<IPopupContext> context, bool showOnTop) override {
        // Copied before the move below. The list keeps contexts after their popup is hidden; those
        // given to `UpdateContext` are not added.
        _shown->push_back(context);
        _real->Show(std::move(context), showOnTop);
    }
    void UpdateContext(std::shared_ptr<IPopupContext> context) override { _real->UpdateContext(std::move(context)); }
    void Prepare(PopupType type) override { _real->Prepare(type); }
    void Prepare(PopupType type, Task<Readied> along) override { _real->Prepare(type, std::move(along)); }
    void Hide(PopupType type, std::shared_ptr<IPopupResult> result) override { _real->Hide(type, std::move(result)); }
    void HideAll() override { _real->HideAll(); }
    bool IsPopupActive(PopupType type) const override { return _real->IsPopupActive(type); }
    bool IsAnyPopupActive() const override { return _real->IsAnyPopupActive(); }
    std::vector<PopupType> ActivePopups() const override { return _real->ActivePopups(); }

private:
    // Looked up while the wrapped manager is still registered, since `WatchPopups` builds this
    // object before `Replace` runs.
    ServiceRef<IPopupManager> _real = Services::Get<IPopupManager>();
    std::shared_ptr<Contexts> _shown;
};

// Searches from the newest context back, so an earlier question is not taken for the present one.
// A context of that class must have been shown before.
template <class Context>
const Context& Latest(const Contexts& contexts) {
    const auto isOfThatClass = [](const auto& context) { return dynamic_cast<Context*>(context.get()) != nullptr; };
    return static_cast<const Context&>(**std::find_if(contexts.rbegin(), contexts.rend(), isOfThatClass));
}

// Tries the kinds of answer in turn; what is neither texts nor flags must be location names.
int RightOption(const IxQuiz& quiz) {
    if (const auto texts = quiz.AnswerAs<IxQuizAnswerTextOptions>()) {
        return texts->CorrectAnswerIndex;
    }
    if (const auto flags = quiz.AnswerAs<IxQuizAnswerFlagOptions>()) {
        return flags->CorrectAnswerIndex;
    }
    return Require(quiz.AnswerAs<IxQuizAnswerLocationNameOptions>()).CorrectAnswerIndex;
}

} // namespace

void TurnTest::StartOnBoard(int area) {
    Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
    Services::Get<IOnboardingService>()->CompleteOnboarding();
    if (Record()->AreaInfo.Id != area) {
        Services::Get<IAreaService>()->SetAreaByIndex(area);
    }
    // Set up before the wait for the board, so that popups, locks and stops on the way there are
    // noticed.
    WatchPopups();
    Events::ToggleInputLock.Add(&Listener, [this](bool isLocked) { IsInputLocked = isLocked; });
    Events::ToggleCameraLock.Add(&Listener, [this](bool isLocked) { IsCameraLocked = isLocked; });
    Events::Board::PlayerStoppedOnTile.Add(&Listener, [this](int index) { Stops.push_back(index); });
    Game().WaitToSee([](const Sight& sight) { return sight.HasButton("RollButton"); });
}

void TurnTest::WatchPopups() {
    _shownContexts = std::make_shared<Contexts>();
    Services::Replace<IPopupManager>(std::make_shared<WatchedPopups>(_shownContexts));
}

int TurnTest::IndexOf(TileType type) {
    return CurrentBoard()->Tiles()->GetTilesOfType(type).at(0)->TileIndex();
}

void TurnTest::RollOnto(int index, int steps) {
    const auto board = CurrentBoard();
    // Puts the pin `steps` tiles before the target, so that the loaded roll ends on it: for a roll
    // of 4 it starts four tiles back.
    board->Pin()->SetTile(board->Tiles()->GetTiles(index, -steps).back()->TileIndex(), false, false);
    Services::Replace<IRollService>(std::make_shared<LoadedDice>(steps));
    Game().Wait(PAUSE_BEFORE_ROLL);
    // Taken before the tap, so a stop during the tap counts as well. The wait ends at the stop,
    // not at the end of the turn.
    const size_t stopsBefore = Stops.size();
    Game().TapButton("RollButton");
    Game().WaitUntil([&] { return Stops.size() > stopsBefore; });
}

void TurnTest::AnswerQuiz(bool rightly) {
    const Sight sight = Game().WaitToSee([](const Sight& seen) {
        return seen.HasButton("Option0") || (seen.HasPopup("ImageSeekr") && seen.HasButton("Photo"));
    });
    if (sight.HasPopup("ImageSeekr")) {
        Game().TapButton("Photo");
        PlacePin(rightly);
        Game().TapButton("Guess");
        return;
    }
    const int right = RightOption(*Latest<MiniGamePopupContext>(*_shownContexts).Quiz);
    // Any other option will do: a right 0 gives 1, a right 2 gives 0.
    const int wrong = right == 0 ? 1 : 0;
    Game().TapButton(fmt::format("Option{}", rightly ? right : wrong));
}

// A wrong pin goes near the corner that lies farthest from the place.
void TurnTest::PlacePin(bool rightly) {
    constexpr double ZOOM_SECONDS = 1;
    constexpr float CORNER = 0.05f;
    // Lets the map finish its zoom, as its corners are read just below.
    Game().Wait(ZOOM_SECONDS);
    const auto& context = Latest<ImageSeekrContext>(*_shownContexts);
    const auto corners = Scenes::Find("QuestionMap")->GetRect().WorldCorners();
    const Rect map{Vec2(corners[0]), Vec2(corners[2] - corners[0])};
    Vec2 offset = context.GeoMapQuestionContext->GetMapPixelPositionFromCoordinate(context.CorrectCoordinate(), map);
    if (!rightly) {
        // Picks on each axis the end away from the place. On a 1000 by 500 map with the place at
        // (700, 100), x lies past the middle and becomes 50, while y does not and becomes 475.
        offset = map.Size * glm::mix(Vec2(1 - CORNER), Vec2(CORNER), glm::greaterThan(offset, map.Size / 2.0f));
    }
    const Vec2 point = Vec2(corners[0]) + offset;
    // The map's y grows upwards and the tap's downwards: on a screen 1080 high, 300 becomes 780.
    Game().Tap({point.x, Vec2(Screen::Size()).y - point.y});
}

Sight TurnTest::WaitForPopup(std::string_view name) {
    return Game().WaitToSee([&](const Sight& sight) { return sight.HasPopup(name); });
}

void TurnTest::WaitForTurn() {
    // The flags come from the listeners of `StartOnBoard`. All three conditions must hold at once,
    // as no popup may be open while a lock is still on, or the other way round.
    Game().WaitToSee([this](const Sight& sight) { return sight.Popups.empty() && !IsInputLocked && !IsCameraLocked; });
}

std::vector<std::shared_ptr<Texture>> TurnTest::PicturesShownBy(const Node& popup) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Ref<Image>& image : popup.GetAllInChildren<Image>()) {
        if (image->GetSprite()) {
            pictures.push_back(image->GetSprite()->GetTexture());
        }
    }
    for (const Ref<RawImage>& image : popup.GetAllInChildren<RawImage>()) {
        pictures.push_back(image->GetTexture());
    }
    // Drops empty entries and objects of classes derived from `Texture`; a texture shown twice
    // stays twice.
    std::erase_if(pictures, [](const auto& picture) { return !picture || typeid(*picture) != typeid(Texture); });
    return pictures;
}

void TurnTest::ExpectReadied(const std::vector<std::shared_ptr<Texture>>& pictures) {
    for (const auto& picture : pictures) {
        // Goes on after a failure, so that each unready picture is named. An empty list passes.
        EXPECT_TRUE(picture->IsReadied()) << "a picture of " << picture->Size().x << " × " << picture->Size().y
                                          << " named '" << picture->Key() << "'";
    }
}

bool TurnTest::HasToldOfNoConnection() const {
    return std::ranges::any_of(ShownContexts(), [](const auto& shown) {
        const auto info = std::dynamic_pointer_cast<GeneralInfoPopupContext>(shown);
        return info && info->Header == "No Connection";
    });
}

std::shared_ptr<UserProgression> TurnTest::Record() {
    return Services::Get<IProgressionService>()->Get();
}

std::vector<AnalyticsParameters> TurnTest::Reported(std::string_view eventName) const {
    // The spaces around the name keep "roll" from matching " dice_roll ". The line break lies
    // inside one log entry, and what follows the lead is parsed as JSON. Reports from before a
    // `Logged.Clear` are gone.
    const std::string lead = fmt::format(" {} \njson: ", eventName);
    std::vector<AnalyticsParameters> reports;
    for (const std::string& line : Logged.Lines()) {
        if (const size_t start = line.find(lead); start != std::string::npos) {
            reports.push_back(
                Json::Read<AnalyticsEvent>(JsonValue::Parse(line.substr(start + lead.size()))).Parameters);
        }
    }
    return reports;
}

} // namespace kelmora
