/*
 * Appends JSON text piece by piece, with every value, key and opening bracket going through `Raw`,
 * which puts the comma and line break before it. Two flags and a depth are all the state, so
 * callers must pair each begin with its end and follow each key with one value.
 */
#include "engine/json/json_writer.hpp"

#include "engine/core/strings.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace kelmora {
namespace {

constexpr int INDENT = 2;

// Formats in the type given, so 0.1f stays "0.1"; 3.0 becomes "3.0".
template <class T>
std::string NumberText(T value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string Quoted(std::string_view value) {
    constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
    // Matches `escaped` position by position.
    constexpr std::string_view letters = "\"\\bfnrt";
    std::string text = "\"";
    for (const char c : EncodeUtf8(DecodeUtf8(value))) {
        if (const size_t index = escaped.find(c); index != std::string_view::npos) {
            text += {'\\', letters[index]};
        } else if (static_cast<unsigned char>(c) < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            text += c;
        }
    }
    return text + '"';
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    Text(key);
    _text += _style == JsonStyle::Indented ? ": " : ":";
    // Set after `Text`, whose `Raw` call clears it.
    _followsKey = true;
}

void JsonWriter::Number(float value) {
    Raw(NumberText(value));
}

void JsonWriter::Number(double value) {
    Raw(NumberText(value));
}

void JsonWriter::Text(std::string_view value) {
    Raw(Quoted(value));
}

void JsonWriter::Raw(std::string_view json) {
    if (!std::exchange(_followsKey, false) && _depth > 0) {
        _text += _isFirst ? "" : ",";
        BreakLine();
    }
    _text += json;
    _isFirst = false;
}

void JsonWriter::Open(char bracket) {
    // Runs before the depth grows, so the bracket is placed as a value of the outer level.
    Raw({&bracket, 1});
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    // An empty pair stays "{}".
    if (!std::exchange(_isFirst, false)) {
        BreakLine();
    }
    _text += bracket;
}

void JsonWriter::BreakLine() {
    if (_style == JsonStyle::Indented) {
        _text.append("\n").append(static_cast<size_t>(_depth) * INDENT, ' ');
    }
}

} // namespace kelmora
