#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelmora {

enum class JsonStyle { Compact, Indented };

/// Builds JSON text front to back. Most code never meets it, and writes member lists through `Json::Write`.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = JsonStyle::Compact) : _style(style) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(int64_t value) { Raw(std::to_string(value)); }
    void Unsigned(uint64_t value) { Raw(std::to_string(value)); }
    /// The shortest text that reads back the same, with ".0" after a whole number; null when not finite.
    void Number(float value);
    void Number(double value);
    /// Malformed UTF-8 becomes U+FFFD.
    void Text(std::string_view value);
    /// A value that is JSON text already.
    void Raw(std::string_view json);

    const std::string& Result() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    JsonStyle _style;
    std::string _text;
    int _depth = 0;
    bool _isFirst = true;
    bool _followsKey = false;
};

} // namespace kelmora
