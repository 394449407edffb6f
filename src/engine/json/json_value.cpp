#include "engine/json/json_value.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace kelmora {
namespace {

using Document = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 128;

const Document& Of(const std::shared_ptr<const void>& node) {
    return *static_cast<const Document*>(node.get());
}

std::string_view Describe(JsonValue::Kind kind) {
    constexpr std::string_view names[] = {"null", "a flag", "a number", "a text", "a list", "an object"};
    return names[static_cast<int>(kind)];
}

/// The parser needs no stack for nesting, but everything that walks its result does.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            isInText = !isInText;
        } else if (isInText) {
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH) {
            throw JsonError("the JSON is nested too deeply");
        }
    }
}

[[noreturn]] void ThrowOutOfRange(const Document& number) {
    throw JsonError(fmt::format("the number {} does not fit", number.dump()));
}

} // namespace

JsonError JsonError::Within(std::string_view key) const {
    return JsonError(fmt::format("{}: {}", key, what()));
}

JsonValue::JsonValue() {
    static const auto null = std::make_shared<const Document>();
    _node = null;
}

JsonValue JsonValue::Parse(std::string_view text) {
    CheckDepth(text);
    // The parser would take a NUL for the end of the text, and so accept garbage after it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw JsonError(fmt::format("the text is not valid JSON, near byte {}", nul + 1));
    }
    try {
        return JsonValue(std::make_shared<const Document>(Document::parse(text)));
    } catch (const Document::parse_error& error) {
        // The parser's own message quotes the text, which may hold a token.
        throw JsonError(fmt::format("the text is not valid JSON, near byte {}", error.byte));
    } catch (const Document::exception&) {
        throw JsonError("the text holds a number that does not fit");
    }
}

JsonValue::Kind JsonValue::GetKind() const {
    switch (Of(_node).type()) {
    case Document::value_t::boolean: return Kind::Bool;
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned:
    case Document::value_t::number_float: return Kind::Number;
    case Document::value_t::string: return Kind::Text;
    case Document::value_t::array: return Kind::List;
    case Document::value_t::object: return Kind::Object;
    default: return Kind::Null;
    }
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool);
    return Of(_node).get<bool>();
}

int64_t JsonValue::AsInteger(int64_t min, int64_t max) const {
    Expect(Kind::Number);
    const Document& number = Of(_node);
    const double approximate = number.get<double>();
    const bool fits = number.is_number_float()
                          ? approximate == std::trunc(approximate) && std::abs(approximate) < 0x1p63
                      : number.is_number_unsigned() ? std::in_range<int64_t>(number.get<uint64_t>())
                                                    : true;
    if (!fits || number.get<int64_t>() < min || number.get<int64_t>() > max) {
        ThrowOutOfRange(number);
    }
    return number.get<int64_t>();
}

uint64_t JsonValue::AsUnsigned() const {
    return Of(_node).is_number_unsigned() ? Of(_node).get<uint64_t>() : AsInteger(0, INT64_MAX);
}

double JsonValue::AsDouble() const {
    Expect(Kind::Number);
    return Of(_node).get<double>();
}

float JsonValue::AsFloat() const {
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        ThrowOutOfRange(Of(_node));
    }
    return static_cast<float>(value);
}

const std::string& JsonValue::AsText() const {
    Expect(Kind::Text);
    return Of(_node).get_ref<const std::string&>();
}

std::string JsonValue::AsTextOrNumber() const {
    return GetKind() == Kind::Number ? Dump() : AsText();
}

std::vector<JsonValue> JsonValue::Items() const {
    Expect(Kind::List);
    std::vector<JsonValue> items;
    items.reserve(Of(_node).size());
    for (const Document& item : Of(_node)) {
        items.push_back(JsonValue({_node, &item}));
    }
    return items;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Entries() const {
    Expect(Kind::Object);
    std::vector<std::pair<std::string_view, JsonValue>> entries;
    entries.reserve(Of(_node).size());
    for (const auto& [key, value] : Of(_node).get_ref<const Document::object_t&>()) {
        entries.emplace_back(key, JsonValue({_node, &value}));
    }
    return entries;
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(Kind::Object);
    for (const auto& [name, value] : Of(_node).get_ref<const Document::object_t&>()) {
        if (name == key) {
            return JsonValue({_node, &value});
        }
    }
    return std::nullopt;
}

JsonValue JsonValue::Without(std::string_view key) const {
    Expect(Kind::Object);
    auto copy = std::make_shared<Document>(Of(_node));
    copy->erase(std::string(key));
    return JsonValue(std::move(copy));
}

std::string JsonValue::Dump() const {
    return Of(_node).dump();
}

void JsonValue::Expect(Kind kind) const {
    if (GetKind() != kind) {
        throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(GetKind())));
    }
}

} // namespace kelmora
