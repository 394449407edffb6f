/*
 * Decides whether a quiz holds what its screens need before it is played. IsPlayable first matches
 * the stated kinds with the actual objects, then checks the question, and lastly the answer, by a
 * route that depends on the category. The helpers return false for bad data instead of throwing.
 */
#include "quiz/model/playable_quiz.hpp"

#include <algorithm>

namespace kelmora {
namespace {

bool IsOnMap(const std::shared_ptr<IxLocation>& place) {
    return place && place->Coordinates;
}

bool IsContinent(IxQuizCategory category) {
    return category >= IxQuizCategory::ContinentAfrica && category <= IxQuizCategory::ContinentOceania;
}

bool FitsButtons(int optionCount, int correctIndex) {
    // An empty list fails too, since no index from 0 up is below a count of 0.
    return optionCount <= MAX_ANSWER_OPTIONS && correctIndex >= 0 && correctIndex < optionCount;
}

template <class Answer>
bool OffersPlaces(const Answer& answer) {
    return FitsButtons(std::ssize(answer.LocationOptions), answer.CorrectAnswerIndex) &&
           std::ranges::count(answer.LocationOptions, nullptr) == 0;
}

bool HasPlayableQuestion(const IxQuiz& quiz) {
    if (const auto flag = quiz.QuestionAs<IxQuizQuestionFlag>()) {
        return flag->Location != nullptr;
    }
    if (const auto outline = quiz.QuestionAs<IxQuizQuestionOutline>()) {
        return outline->Location != nullptr;
    }
    if (const auto distance = quiz.QuestionAs<IxQuizQuestionDistance>()) {
        return distance->Locations.size() >= 2 && std::ranges::all_of(distance->Locations, IsOnMap);
    }
    // Text and custom picture questions pass without a look at their contents.
    return true;
}

bool HasMapAnswer(const IxQuiz& quiz) {
    const auto map = quiz.AnswerAs<IxQuizAnswerMapDistance>();
    // The pointer and each optional are tested before what they hold is read, so the order
    // matters.
    return map && IsOnMap(map->Location) && map->Bounds && map->Bounds->Min && map->Bounds->Max;
}

bool HasAnswerWithView(const IxQuiz& quiz) {
    if (const auto texts = quiz.AnswerAs<IxQuizAnswerTextOptions>()) {
        return FitsButtons(std::ssize(texts->TextOptions), texts->CorrectAnswerIndex);
    }
    if (const auto names = quiz.AnswerAs<IxQuizAnswerLocationNameOptions>()) {
        // A continent's result screen pins the right place.
        return OffersPlaces(*names) &&
               (!IsContinent(quiz.Category) || IsOnMap(names->LocationOptions[names->CorrectAnswerIndex]));
    }
    if (const auto flags = quiz.AnswerAs<IxQuizAnswerFlagOptions>()) {
        return OffersPlaces(*flags);
    }
    const auto slider = quiz.AnswerAs<IxQuizAnswerDistanceSlider>();
    // The last kind tried: any other answer, a map guess included, leaves slider null and fails. A
    // step of 0 or an empty range fails as well.
    return slider && slider->Step > 0 && slider->MaxValue > slider->MinValue;
}

} // namespace

bool IsPlayable(const IxQuiz& quiz) {
    // The null tests must precede the reads of Type. This match also lets later code choose by the
    // stated type and find an object of that kind.
    const bool areKindsAsStated = quiz.Question && quiz.Question->Type == quiz.QuestionType && quiz.Answer &&
                                  quiz.Answer->Type == quiz.AnswerType;
    if (!areKindsAsStated || !HasPlayableQuestion(quiz)) {
        return false;
    }
    const bool isGuessedOnMap =
        quiz.Category == IxQuizCategory::ImageCities || quiz.Category == IxQuizCategory::ImagePlaces;
    // A map category accepts nothing but a map answer, even if the answer would pass elsewhere,
    // and the other categories never accept one.
    return isGuessedOnMap ? HasMapAnswer(quiz) : HasAnswerWithView(quiz);
}

} // namespace kelmora
