/*
 * Builds quiz JSON by text formatting and reads it with IxQuizConverter, so that a test can have
 * either the text or the parsed quiz. Place writes a location, a Half pairs a kind with the text
 * of its members, and QuizJson joins a question half and an answer half into the object that Quiz
 * parses. The constants are built from one another at start-up in the order they stand here, so
 * PERU has to come before PLACES and before the halves that use it.
 */
#pragma once

#include "backend/models/ix_quiz_converter.hpp"

#include <fmt/ranges.h>

/// Quizzes as the backend writes them. Among options, the second is the right one.
namespace kelmora::Sample {

/// A question or an answer: its kind, and its other members as JSON.
struct Half {
    int Type;
    // Holds no outer braces, because QuizJson adds them.
    std::string Members;
};

// The name fills both Id and LocationName. It goes in unescaped, so a quote or a backslash in it
// would break the JSON.
inline std::string Place(std::string_view name, std::string_view code, double lat = 0, double lng = 0) {
    return fmt::format(
        R"({{"Id":"{0}","LocationName":"{0}","CountryCode":"{1}","Coordinates":{{"Lat":{2},"Lng":{3}}}}})", name, code,
        lat, lng);
}

inline const std::string PERU = Place("Peru", "PE", -10, -76);
inline const std::string PLACES = fmt::format("[{},{},{},{}]", Place("Saint Vincent and the Grenadines", "VC"), PERU,
                                              Place("Japan", "JP"), Place("São Tomé and Príncipe", "ST"));

inline const Half TEXT_QUESTION{1, R"("Text":"Which country is home to *Machu Picchu*?")"};
inline const Half FLAG_QUESTION{3, R"("Text":"Which country has this flag?","Location":)" + PERU};
inline const Half OUTLINE_QUESTION{4, R"("Text":"Which country has this shape?","Location":)" + PERU};
inline const Half DISTANCE_QUESTION{5,
                                    fmt::format(R"("Text":"How far is it from *London to Rome*?","Locations":[{},{}])",
                                                Place("London", "GB", 51.5, -0.1), Place("Rome", "IT", 41.9, 12.5))};
inline Half PictureQuestion(std::string_view id) {
    return {2, fmt::format(R"("Text":"Where is this?","CustomImageUrl":"{}")", id)};
}

inline const Half TEXT_OPTIONS{1, R"("TextOptions":["Chile","Peru","Bolivia"],"CorrectAnswerIndex":1)"};
// Peru stands at index 1 of PLACES, so reordering PLACES means changing this index too.
inline const Half NAME_OPTIONS{2, R"("CorrectAnswerIndex":1,"LocationOptions":)" + PLACES};
inline const Half FLAG_OPTIONS{4, NAME_OPTIONS.Members};
inline const Half SLIDER{5, R"("MaxValue":4000,"Step":100,"ErrorMargin":10,"CorrectAnswer":1400)"};
// Max leaves out its Lat, so reading this answer also covers a missing coordinate.
inline const Half MAP_GUESS{
    6, R"("MaxDistance":500,"Bounds":{"Min":{"Lat":-30,"Lng":-90},"Max":{"Lng":-60}},"Location":)" + PERU};

inline std::string QuizJson(std::string_view id, IxQuizCategory category = IxQuizCategory::Flag,
                            const Half& question = TEXT_QUESTION, const Half& answer = TEXT_OPTIONS) {
    // Doubled braces print one brace, so the triple ones put a half's members between literal
    // braces.
    return fmt::format(
        R"({{"Id":"{}","Category":{},"QuestionType":{},"Question":{{{}}},"AnswerType":{},"Answer":{{{}}}}})", id,
        static_cast<int>(category), question.Type, question.Members, answer.Type, answer.Members);
}

inline std::string ListJson(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

inline std::shared_ptr<IxQuiz> Quiz(std::string_view id, IxQuizCategory category = IxQuizCategory::Flag,
                                    const Half& question = TEXT_QUESTION, const Half& answer = TEXT_OPTIONS) {
    return IxQuizConverter().ReadJson(JsonValue::Parse(QuizJson(id, category, question, answer)));
}

} // namespace kelmora::Sample
