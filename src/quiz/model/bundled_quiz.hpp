#pragma once

#include "engine/assets/asset.hpp"
#include "quiz/model/ix_quiz.hpp"

namespace kelmora {

/// A quiz that ships with the game, as a data asset in "BundledQuizzes". It can't hold a guess on the map.
class BundledQuiz final : public Asset {
public:
    /// The question or the answer is left out when its kind is not one that can be shipped.
    std::shared_ptr<IxQuiz> ToIxQuiz() const;

    int MinValue = 0;
    int MaxValue = 10000;
    int Step = 100;
    int MaxDistance = 500;
    int ErrorMargin = 15;
    int CorrectAnswer = 5000;
    BoundingBox Bounds;

private:
    std::shared_ptr<IxQuizQuestion> MakeQuestion() const;
    std::shared_ptr<IxQuizAnswer> MakeAnswer() const;
    template <class Kind>
    std::shared_ptr<Kind> QuestionWithText() const;
    template <class Kind>
    std::shared_ptr<Kind> QuestionAboutPlace() const;
    template <class Kind>
    std::shared_ptr<Kind> AnswerAmongPlaces() const;

    std::string _id;
    IxQuizCategory _category = IxQuizCategory::None;
    IxQuizQuestionType _questionType = IxQuizQuestionType::None;
    std::string _questionText;
    std::shared_ptr<IxLocation> _questionLocation;
    std::string _questionCustomImage;
    std::shared_ptr<IxLocation> _questionLocationFirst;
    std::shared_ptr<IxLocation> _questionLocationSecond;
    IxQuizAnswerType _answerType = IxQuizAnswerType::None;
    std::vector<std::string> _textAnswers;
    std::vector<std::shared_ptr<IxLocation>> _locationAnswers;
    int _correctAnswerIndex = 0;
    KELMORA_MEMBERS(BundledQuiz, _id, _category, _questionType, _questionText, _questionLocation, _questionCustomImage,
                    _questionLocationFirst, _questionLocationSecond, _answerType, _textAnswers, _locationAnswers,
                    _correctAnswerIndex, MinValue, MaxValue, Step, MaxDistance, ErrorMargin, CorrectAnswer, Bounds)
};

} // namespace kelmora
