/*
 * Turns quiz JSON into quiz objects in two steps: the kind numbers in the JSON first pick the
 * concrete question and answer classes, then the JSON reader fills the quiz in place. An exception
 * from either step ends up in `ReadJson`, which raises its text through `DataError`, logs it and
 * gives null. `ReadList` sends its items down the same path one by one.
 */
#include "backend/models/ix_quiz_converter.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

// `id` is looked at only when `Id` isn't found. A missing or null id gives an empty text, which
// `NewQuizFor` refuses.
std::string IdOf(const JsonValue& json) {
    const std::optional<JsonValue> id = json.Find("Id") ? json.Find("Id") : json.Find("id");
    return id && !id->IsNull() ? id->AsTextOrNumber() : std::string();
}

// A zero counts like a missing key: with `QuestionType` 0 and `questionType` 2 the loop goes on
// and gives the kind numbered 2. The cast doesn't check that the number has an enumerator.
template <class Kind>
Kind KindOf(const JsonValue& json, std::string_view key, std::string_view fallbackKey) {
    for (const std::string_view candidate : {key, fallbackKey}) {
        const std::optional<JsonValue> value = json.Find(candidate);
        if (const int number = value ? Json::Read<int>(*value) : 0) {
            return static_cast<Kind>(number);
        }
    }
    return Kind::None;
}

std::shared_ptr<IxQuizQuestion> NewQuestion(IxQuizQuestionType kind) {
    switch (kind) {
    case IxQuizQuestionType::Text: return std::make_shared<IxQuizQuestionText>();
    case IxQuizQuestionType::CustomImage: return std::make_shared<IxQuizQuestionCustomImage>();
    case IxQuizQuestionType::Flag: return std::make_shared<IxQuizQuestionFlag>();
    case IxQuizQuestionType::Outline: return std::make_shared<IxQuizQuestionOutline>();
    case IxQuizQuestionType::Distance: return std::make_shared<IxQuizQuestionDistance>();
    // Catches `None` as well as numbers that `KindOf` cast without an enumerator to match.
    // `NewQuizFor` turns the null into an error that names the number.
    default: return nullptr;
    }
}

std::shared_ptr<IxQuizAnswer> NewAnswer(IxQuizAnswerType kind) {
    switch (kind) {
    case IxQuizAnswerType::TextOptions: return std::make_shared<IxQuizAnswerTextOptions>();
    case IxQuizAnswerType::LocationNameOptions: return std::make_shared<IxQuizAnswerLocationNameOptions>();
    case IxQuizAnswerType::FlagOptions: return std::make_shared<IxQuizAnswerFlagOptions>();
    case IxQuizAnswerType::DistanceSlider: return std::make_shared<IxQuizAnswerDistanceSlider>();
    case IxQuizAnswerType::MapDistance: return std::make_shared<IxQuizAnswerMapDistance>();
    default: return nullptr;
    }
}

/// A quiz with an empty question and an empty answer of the right kinds.
std::shared_ptr<IxQuiz> NewQuizFor(const JsonValue& json) {
    const std::string id = IdOf(json);
    if (id.empty()) {
        throw JsonError("Failed to deserialize quiz. QuizId is null or empty");
    }
    const auto quiz = IxQuizConverter::Create();

    const auto questionKind = KindOf<IxQuizQuestionType>(json, "QuestionType", "questionType");
    quiz->Question = NewQuestion(questionKind);
    if (!quiz->Question) {
        throw JsonError(fmt::format("Failed to deserialize quiz {}. QuestionType is not valid: {}.", id, questionKind));
    }
    // The object made above exists whether or not the JSON holds a question, so its absence must
    // be tested on the JSON itself.
    if (!json.Find("question") && !json.Find("Question")) {
        throw JsonError(fmt::format("Failed to deserialize quiz {}. Question is missing.", id));
    }

    const auto answerKind = KindOf<IxQuizAnswerType>(json, "AnswerType", "answerType");
    quiz->Answer = NewAnswer(answerKind);
    if (!quiz->Answer) {
        throw JsonError(fmt::format("Failed to deserialize quiz {}. Answer type is not valid: {}.", id, answerKind));
    }
    if (!json.Find("answer") && !json.Find("Answer")) {
        throw JsonError(fmt::format("Failed to deserialize quiz {}. Answer is missing.", id));
    }
    return quiz;
}

} // namespace

std::shared_ptr<IxQuiz> IxQuizConverter::ReadJson(const JsonValue& json) const {
    if (json.IsNull()) {
        return nullptr;
    }
    try {
        const auto quiz = NewQuizFor(json);
        // If this throws halfway, the partly filled quiz is dropped with its pointer, so callers
        // get a wholly read quiz or null.
        Json::ReadInto(json, *quiz);
        return quiz;
    } catch (const std::exception& error) {
        DataError.Raise(error.what());
        Logger().Error(error);
        return nullptr;
    }
}

std::vector<std::shared_ptr<IxQuiz>> IxQuizConverter::ReadList(const JsonValue& json) const {
    std::vector<std::shared_ptr<IxQuiz>> quizzes;
    if (!json.IsNull()) {
        for (const JsonValue& item : json.Items()) {
            // Nulls are kept too, so the result at index 2 belongs to the item at index 2.
            quizzes.push_back(ReadJson(item));
        }
    }
    return quizzes;
}

} // namespace kelmora
