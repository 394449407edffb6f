/*
 * Turns request bodies into values of a known shape. `Parse` tests a whole body and `Read` a
 * single member, and the public functions choose the test and the default for them. A misfit
 * leaves as a thrown `Refusal`, so callers get either a usable value or no return at all.
 */
#include "server/impl/body.hpp"

#include <algorithm>
#include <limits>

namespace kelmora::server {
namespace {

// Copying and writing JSON recurse, so the depth must not be the client's choice.
constexpr int MaxDepth = 16;

using Test = bool (*)(const Json&);

bool IsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit integer exactly, so the comparison is precise at both ends.
    // 3000000000 is refused here instead of being cut down by `get<int>`, and 1.0 is refused as it
    // is not stored as an integer.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

bool IsBool(const Json& value) {
    return value.is_boolean();
}

bool IsText(const Json& value) {
    return value.is_string();
}

bool IsObject(const Json& value) {
    return value.is_object();
}

template <Test IsItem>
bool IsArrayOf(const Json& value) {
    // An empty array passes, whatever the test for its items.
    return value.is_array() && std::all_of(value.begin(), value.end(), IsItem);
}

Json Parse(const Request& request, Test fits) {
    // The parser calls this as it goes, so throwing stops it before a deeper value is built.
    // Returning true keeps the value just read.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            RefuseBody("The body is nested too deeply");
        }
        return true;
    };
    // With exceptions turned off, malformed text gives a discarded value. That is neither an
    // object nor an array, so it meets the same refusal as a wrong shape.
    Json body = Json::parse(request.Body, limitDepth, false);
    if (!fits(body)) {
        RefuseBody("The body is not the JSON that this request takes");
    }
    return body;
}

template <typename T>
T Read(const Json& object, const char* key, Test fits, T absent = {}) {
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) {
        return absent;
    }
    // Tested before the conversion, as `get` would throw the library's own exception on a mismatch
    // and not a `Refusal`.
    if (!fits(*member)) {
        RefuseBody(std::string(key) + " has the wrong type");
    }
    return member->get<T>();
}

} // namespace

void RefuseBody(const std::string& reason) {
    throw Refusal(Status::BadRequest, reason);
}

Json ParseObject(const Request& request) {
    return Parse(request, IsObject);
}

Json ParseArrayOfObjects(const Request& request) {
    return Parse(request, IsArrayOf<IsObject>);
}

int ReadInt(const Json& object, const char* key, int absent) {
    return Read(object, key, IsInt, absent);
}

bool ReadBool(const Json& object, const char* key) {
    return Read<bool>(object, key, IsBool);
}

std::string ReadText(const Json& object, const char* key) {
    return Read<std::string>(object, key, IsText);
}

std::string RequireText(const Json& object, const char* key) {
    std::string text = ReadText(object, key);
    if (text.empty()) {
        RefuseBody(std::string(key) + " is missing");
    }
    return text;
}

Json ReadObject(const Json& object, const char* key) {
    // The default is spelled out because a default-made `Json` is null and not an empty object.
    return Read(object, key, IsObject, Json::object());
}

Json ReadObjects(const Json& object, const char* key) {
    return Read(object, key, IsArrayOf<IsObject>, Json::array());
}

std::vector<int> ReadInts(const Json& object, const char* key) {
    return Read<std::vector<int>>(object, key, IsArrayOf<IsInt>);
}

std::vector<std::string> ReadTexts(const Json& object, const char* key) {
    return Read<std::vector<std::string>>(object, key, IsArrayOf<IsText>);
}

Response Reply(const Json& body, Status status) {
    return Response::OfJson(body.dump(), status);
}

} // namespace kelmora::server
