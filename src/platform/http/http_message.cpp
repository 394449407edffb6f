/*
 * Finds headers in an answer and turns its body into UTF-8 text. `Text` returns the body as it is
 * when the charset is UTF-8 or not stated, and otherwise converts it with iconv.
 */
#include "platform/http/http_message.hpp"

#include "engine/core/strings.hpp"

#include <fmt/format.h>
#include <iconv.h>

namespace kelmora {
namespace {

constexpr std::string_view UTF8 = "utf-8";
constexpr size_t MAX_UTF8_BYTES_PER_BYTE = 4;

std::string CharsetOf(std::string_view contentType) {
    constexpr std::string_view prefix = "charset=";
    for (const std::string_view piece : Split(contentType, ';')) {
        const std::string parameter = ToLower(Trim(piece));
        if (parameter.starts_with(prefix)) {
            // Quotes are dropped and letters are already lower case, so `charset="UTF-8"` equals
            // `UTF8` and skips the conversion.
            return ReplaceAll(parameter.substr(prefix.size()), "\"", "");
        }
    }
    return std::string(UTF8);
}

std::string ToUtf8(std::string bytes, const std::string& charset) {
    // A character takes at most 4 bytes in UTF-8, so 10 bytes of input get room for 40.
    std::string text(bytes.size() * MAX_UTF8_BYTES_PER_BYTE, '\0');
    const iconv_t converter = iconv_open(UTF8.data(), charset.c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        throw std::runtime_error(fmt::format("The answer's charset \"{}\" is not known.", charset));
    }
    char* input = bytes.data();
    char* output = text.data();
    size_t inputLeft = bytes.size();
    size_t outputLeft = text.size();
    iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    // The converter stops at the first bytes it can't read and leaves them as input, which tells
    // of the error without its return value.
    if (inputLeft > 0) {
        throw std::runtime_error(fmt::format("The answer is no {} text.", charset));
    }
    // Cuts off the unused room: with 28 of 40 bytes left, the text is 12 long.
    text.resize(text.size() - outputLeft);
    return text;
}

} // namespace

std::optional<std::string> HttpResponse::FindHeader(std::string_view name) const {
    for (const HttpHeader& header : Headers) {
        if (EqualsIgnoringCase(header.Name, name)) {
            return header.Value;
        }
    }
    return std::nullopt;
}

std::string HttpResponse::Text() const {
    const std::string charset = CharsetOf(FindHeader("Content-Type").value_or(""));
    return charset == UTF8 ? Body : ToUtf8(Body, charset);
}

std::string HttpResponse::ErrorText() const {
    return Failure ? Failure->what() : fmt::format("HTTP/1.1 {} {}", Status, ReasonPhrase);
}

} // namespace kelmora
