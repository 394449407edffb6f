/*
 * Answers requests for quizzes and records how they were played. The three dealing handlers end in
 * Deal, which turns each entry of the body into a Wish and has Grant draw for it, with
 * dealt_quizzes as the memory of what the player has had in the running round. Entries are granted
 * in order, so a later one for the same category sees the marks of an earlier one. The handlers
 * use call.Player unchecked and so need routes that demand a player.
 */
#include "server/impl/quizzes.hpp"

#include "server/impl/accounts.hpp"
#include "server/impl/body.hpp"
#include "server/impl/database.hpp"
#include "server/impl/quiz_bank.hpp"
#include "server/impl/text.hpp"

#include <fmt/format.h>

namespace kelmora::server::quizzes {
namespace {

constexpr int LastCategory = 11;
constexpr size_t MaxWishes = 64;
constexpr int AreaWhenUnknown = 1;

struct Wish {
    int Category;
    size_t Amount;
    QuizIds Excluded;
};

Wish ReadWish(const Call& call, const Json& entry) {
    accounts::CheckOwnUserId(call, ReadText(entry, "UserId"));
    const int category = ReadInt(entry, "Category");
    const int amount = ReadInt(entry, "Amount", 1);
    // An amount of 0 passes and deals nothing. A negative one has to be stopped before the cast to
    // size_t, which would make it huge.
    if (category < 0 || category > LastCategory || amount < 0) {
        RefuseBody("Category or Amount is out of range");
    }
    const std::vector<std::string> excluded = ReadTexts(entry, "Exclude");
    return {category, static_cast<size_t>(amount), {excluded.begin(), excluded.end()}};
}

void MarkDealt(const Call& call, int category, std::string_view quizId) {
    call.Database.Run("INSERT OR IGNORE INTO dealt_quizzes VALUES (?, ?, ?)", {call.Player->UserId, category, quizId});
}

/// What the player has had in this round of the category. The quizzes that they hold count too, which keeps the
/// shipped ones from coming again right after they were played.
QuizIds DealtAndHeld(const Call& call, const Wish& wish) {
    const std::vector<std::string> dealt = call.Database.Texts(
        "SELECT quiz_id FROM dealt_quizzes WHERE player_id = ? AND category = ?", {call.Player->UserId, wish.Category});
    QuizIds ids(dealt.begin(), dealt.end());
    for (const std::string& held : wish.Excluded) {
        if (ids.insert(held).second) {
            MarkDealt(call, wish.Category, held);
        }
    }
    return ids;
}

std::vector<Quiz> Grant(const Call& call, Wish wish, int area) {
    std::vector<Quiz> quizzes = call.QuizBank.Draw(wish.Category, wish.Amount, DealtAndHeld(call, wish), area);
    // The round is used up. With 10 quizzes, 8 of them dealt, none held and a wish for 5, the
    // first draw yields the last 2, the rows are cleared, and the second draw takes 3 of the other
    // 8. Marking all 5 afterwards opens the new round.
    if (quizzes.size() < wish.Amount) {
        call.Database.Run("DELETE FROM dealt_quizzes WHERE player_id = ? AND category = ?",
                          {call.Player->UserId, wish.Category});
        for (const Quiz& quiz : quizzes) {
            // The second draw skips only what is in Excluded, so without this it could repeat a
            // quiz of the first.
            wish.Excluded.insert(quiz.Id);
        }
        std::vector<Quiz> repeats =
            call.QuizBank.Draw(wish.Category, wish.Amount - quizzes.size(), wish.Excluded, area);
        std::ranges::move(repeats, std::back_inserter(quizzes));
    }
    for (const Quiz& quiz : quizzes) {
        MarkDealt(call, wish.Category, quiz.Id);
    }
    return quizzes;
}

Response Deal(const Call& call, const Json& wishes, int area) {
    if (wishes.size() > MaxWishes) {
        RefuseBody("The body holds too many requests");
    }
    std::vector<std::string> texts;
    for (const Json& entry : wishes) {
        for (Quiz& quiz : Grant(call, ReadWish(call, entry), area)) {
            texts.push_back(std::move(quiz.Text));
        }
    }
    // Each text is sent as the JSON it already is, so joining them makes one flat array; no
    // quizzes give [].
    return Response::OfJson(fmt::format("[{}]", fmt::join(texts, ",")));
}

} // namespace

Response DealOne(const Call& call) {
    return Deal(call, Json::array({ParseObject(call.Request)}), AreaWhenUnknown);
}

Response DealSeveral(const Call& call) {
    return Deal(call, ParseArrayOfObjects(call.Request), AreaWhenUnknown);
}

Response DealForArea(const Call& call) {
    const std::optional<int> area = ParseInt(call.Argument);
    // Negative numbers pass, and the weights treat them as area 0.
    if (!area) {
        throw Refusal(Status::NotFound, "There is no such area");
    }
    return Deal(call, ParseArrayOfObjects(call.Request), *area);
}

Response SaveResults(const Call& call) {
    const Json body = ParseObject(call.Request);
    accounts::CheckOwnUserId(call, ReadText(body, "UserId"));
    for (const Json& report : ReadObjects(body, "Results")) {
        call.Database.Run("INSERT INTO quiz_results VALUES (NULL, ?, ?, ?, ?, ?)",
                          {call.Player->UserId, ReadText(report, "QuizId"), ReadBool(report, "IsCorrect") ? 1 : 0,
                           ReadInt(report, "Result"), ReadInt(report, "SubmittedAnswer")});
    }
    // Counts back from the highest id over all players: with 20000 kept and a highest id of 20005,
    // the rows up to id 5 go.
    call.Database.Run("DELETE FROM quiz_results WHERE id <= (SELECT MAX(id) FROM quiz_results) - ?",
                      {call.Settings.MaxKeptRecords});
    return {};
}

} // namespace kelmora::server::quizzes
