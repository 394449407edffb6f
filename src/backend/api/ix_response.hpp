#pragma once

#include "backend/models/ix_quiz_converter.hpp"
#include "engine/tasks/task.hpp"
#include "platform/http/http_message.hpp"

namespace kelmora {

struct IxResponseBase {
    /// Whether the status is 200 to 299.
    bool Success = false;
    /// The reason phrase, also on success.
    std::string ErrorMessage;
    int StatusCode = 0;

    /// Whether no whole answer came: the backend could not be reached, or broke off.
    bool IsUnanswered() const { return StatusCode == HttpStatus::ExpectationFailed; }
};

template <class T = void>
struct IxResponse : IxResponseBase {
    /// Stays as it is after a failure and for a body that is empty or null, so let `T` be something that can tell.
    T Data{};
};

template <>
struct IxResponse<void> : IxResponseBase {};

namespace IxResponseExtensions {

/// Far above what any answer holds, and low enough that what each entry starts, such as a picture's download, stays
/// within bounds: the entries of all lists of one answer together, and the keys of each of its maps.
inline constexpr size_t MAX_LIST_ENTRIES = 10'000;

/// Throws `JsonError` for an answer with more entries.
void CheckListSizes(const JsonValue& json);

/// Throws for a text that is no JSON of that shape, or that holds too many entries.
template <class T>
T Deserialize(const std::string& input) {
    if constexpr (std::same_as<T, std::string>) {
        return input;
    } else {
        const JsonValue json = IsBlank(input) ? JsonValue() : JsonValue::Parse(input);
        CheckListSizes(json);
        if constexpr (std::same_as<T, std::vector<std::shared_ptr<IxQuiz>>>) {
            return IxQuizConverter().ReadList(json);
        } else {
            return json.IsNull() ? T{} : Json::Read<T>(json);
        }
    }
}

/// Reads the body of a success only, and only when there is a `T`.
template <class T = void>
IxResponse<T> ToIxResponse(const HttpResponse& res) {
    IxResponse<T> response{{.Success = res.IsSuccess(), .ErrorMessage = res.ReasonPhrase, .StatusCode = res.Status}};
    if constexpr (!std::is_void_v<T>) {
        if (response.Success) {
            response.Data = Deserialize<T>(res.Text());
        }
    }
    return response;
}

template <class T>
Task<IxResponse<T>> ToIxResponse(Task<HttpResponse> sending) {
    co_return ToIxResponse<T>(co_await sending);
}

} // namespace IxResponseExtensions
} // namespace kelmora
