/*
 * Builds a new quiz from the asset's flat fields. ToIxQuiz copies the two stated types and lets
 * MakeQuestion and MakeAnswer switch on them, so a type and its object come from one field. The
 * templates fill the members that several kinds share. The asset itself is not changed, but its
 * places are shared with the quiz.
 */
#include "quiz/model/bundled_quiz.hpp"

namespace kelmora {

template <class Kind>
std::shared_ptr<Kind> BundledQuiz::QuestionWithText() const {
    const auto question = std::make_shared<Kind>();
    question->Text = _questionText;
    return question;
}

template <class Kind>
std::shared_ptr<Kind> BundledQuiz::QuestionAboutPlace() const {
    const auto question = QuestionWithText<Kind>();
    // Copies the pointer, not the place: a picture set on the quiz's location also appears on the
    // asset's, and in quizzes made from it earlier or later.
    question->Location = _questionLocation;
    return question;
}

template <class Kind>
std::shared_ptr<Kind> BundledQuiz::AnswerAmongPlaces() const {
    const auto answer = std::make_shared<Kind>();
    // The list is the answer's own, while the places in it are still the asset's.
    answer->LocationOptions = _locationAnswers;
    answer->CorrectAnswerIndex = _correctAnswerIndex;
    return answer;
}

std::shared_ptr<IxQuiz> BundledQuiz::ToIxQuiz() const {
    // Difficulty and TimeLimit are not set from the asset and keep their defaults, None and 15.
    const auto quiz = std::make_shared<IxQuiz>();
    quiz->Id = _id;
    quiz->Category = _category;
    quiz->QuestionType = _questionType;
    quiz->Question = MakeQuestion();
    quiz->AnswerType = _answerType;
    quiz->Answer = MakeAnswer();
    return quiz;
}

std::shared_ptr<IxQuizQuestion> BundledQuiz::MakeQuestion() const {
    switch (_questionType) {
    case IxQuizQuestionType::Text: return QuestionWithText<IxQuizQuestionText>();
    case IxQuizQuestionType::Flag: return QuestionAboutPlace<IxQuizQuestionFlag>();
    case IxQuizQuestionType::Outline: return QuestionAboutPlace<IxQuizQuestionOutline>();
    case IxQuizQuestionType::CustomImage: {
        const auto question = QuestionWithText<IxQuizQuestionCustomImage>();
        question->CustomImageUrl = _questionCustomImage;
        return question;
    }
    case IxQuizQuestionType::Distance: {
        const auto question = QuestionWithText<IxQuizQuestionDistance>();
        // The list has two entries even when a place is null, so its size alone doesn't show that
        // both are there. IsPlayable checks each entry.
        question->Locations = {_questionLocationFirst, _questionLocationSecond};
        return question;
    }
    default: return nullptr;
    }
}

std::shared_ptr<IxQuizAnswer> BundledQuiz::MakeAnswer() const {
    switch (_answerType) {
    case IxQuizAnswerType::LocationNameOptions: return AnswerAmongPlaces<IxQuizAnswerLocationNameOptions>();
    case IxQuizAnswerType::FlagOptions: return AnswerAmongPlaces<IxQuizAnswerFlagOptions>();
    case IxQuizAnswerType::TextOptions: {
        const auto answer = std::make_shared<IxQuizAnswerTextOptions>();
        answer->TextOptions = _textAnswers;
        answer->CorrectAnswerIndex = _correctAnswerIndex;
        return answer;
    }
    case IxQuizAnswerType::DistanceSlider: {
        const auto answer = std::make_shared<IxQuizAnswerDistanceSlider>();
        answer->MinValue = MinValue;
        answer->MaxValue = MaxValue;
        answer->Step = Step;
        // A percentage of the range: with the asset's defaults, 15 percent of 0 to 10000 accepts
        // answers about 1500 either side of 5000.
        answer->ErrorMargin = ErrorMargin;
        answer->CorrectAnswer = CorrectAnswer;
        return answer;
    }
    // None and MapDistance end here. The quiz then keeps its stated type with a null answer, which
    // IsPlayable turns down.
    default: return nullptr;
    }
}

} // namespace kelmora
