#pragma once

#include "engine/core/signal.hpp"
#include "quiz/model/ix_quiz.hpp"

namespace kelmora {

/// Reads quizzes, making each one's question and answer of the kinds that it names. Make one for each read, on any
/// thread. Quizzes are written by plain `Json::Write`.
class IxQuizConverter {
public:
    static std::shared_ptr<IxQuiz> Create() { return std::make_shared<IxQuiz>(); }

    /// Null for a null, and, with a logged error, for anything else that is no valid quiz.
    std::shared_ptr<IxQuiz> ReadJson(const JsonValue& json) const;
    /// A place for each item, so one bad quiz spoils no other. A null gives no places; what is no list throws.
    std::vector<std::shared_ptr<IxQuiz>> ReadList(const JsonValue& json) const;

    /// Raised with each error's text.
    Signal<std::string> DataError;
};

} // namespace kelmora
