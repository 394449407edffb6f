/*
 * Feeds JSON text to the quiz converter and checks the typed question and answer that come out, or
 * the error that is reported. A good quiz also goes through writing and a second reading. Bad ones
 * are read inside a list, to show that they do not spoil their neighbours.
 */
#include "backend/models/ix_quiz_converter.hpp"
#include "tests/support/log_capture.hpp"

#include <gmock/gmock.h>

namespace kelmora {
namespace {

using namespace testing;

// Mixes both spellings of the keys and gives the question type twice with different values, so the
// converter has to choose between them.
constexpr std::string_view GOOD = R"({"id":"q","QuestionType":0,"questionType":4,"question":{"text":"Where?"},)"
                                  R"("AnswerType":5,"Answer":{"MaxValue":900}})";

TEST(QuizConverterTest, MakesTheKindsThatTheQuizNamesAndReadsWhatItWrote) {
    const IxQuizConverter converter;
    const auto first = converter.ReadJson(JsonValue::Parse(GOOD));
    // Reads what was written from the first result, so a field lost in either direction fails the
    // checks below.
    const IxQuiz quiz = Require(converter.ReadJson(JsonValue::Parse(Json::Write(first))));
    EXPECT_EQ(quiz.Id, "q");
    EXPECT_EQ(quiz.QuestionType, IxQuizQuestionType::Outline);
    EXPECT_EQ(Require(quiz.QuestionAs<IxQuizQuestionOutline>()).Text, "Where?");
    EXPECT_EQ(Require(quiz.AnswerAs<IxQuizAnswerDistanceSlider>()).MaxValue, 900);

    // A peer that numbers its quizzes.
    for (const std::string_view numbered : {R"({"Id":7,)", R"({"id":7,)"}) {
        const std::string text = ReplaceAll(GOOD, R"({"id":"q",)", numbered);
        EXPECT_EQ(Require(converter.ReadJson(JsonValue::Parse(text))).Id, "7") << text;
    }
}

TEST(QuizConverterTest, ABadQuizLeavesAGapAndOneError) {
    // The checks run from id to question type, question, answer type and answer, and the first
    // failure is the one reported. A null Id is not made good by a later id.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Id":null,"id":"q"})", "Failed to deserialize quiz. QuizId is null or empty"},
        {R"({"Id":"q"})", "Failed to deserialize quiz q. QuestionType is not valid: None."},
        {R"({"Id":"q","QuestionType":1})", "Failed to deserialize quiz q. Question is missing."},
        {R"({"Id":"q","QuestionType":1,"Question":{},"AnswerType":3})", "quiz q. Answer type is not valid: 3."},
        {R"({"Id":"q","QuestionType":1,"question":{},"answerType":1})", "quiz q. Answer is missing."},
        {R"({"Id":"q","QuestionType":[]})", "expected"},
        {R"({"Id":"q","QuestionType":1,"Question":{},"AnswerType":1,"Answer":{"TextOptions":7}})", "TextOptions"},
    };
    for (const auto& [json, message] : cases) {
        const LogCapture logged;
        std::vector<std::string> errors;
        IxQuizConverter converter;
        converter.DataError.Add([&](const std::string& error) { errors.push_back(error); });

        // Each result keeps its place in the list. The plain null in the middle gives a null too,
        // but no error, which is why exactly one is expected below.
        EXPECT_THAT(converter.ReadList(JsonValue::Parse(fmt::format("[{},null,{}]", json, GOOD))),
                    ElementsAre(IsNull(), IsNull(), NotNull()));
        EXPECT_THAT(errors, ElementsAre(HasSubstr(message)));
        EXPECT_THAT(logged.Lines(), ElementsAre(HasSubstr(message)));
    }
    // An object in place of the whole list throws instead of going to DataError.
    EXPECT_THROW(IxQuizConverter().ReadList(JsonValue::Parse(GOOD)), JsonError);
}

} // namespace
} // namespace kelmora
