#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora {

/// Text that is no JSON, or JSON of the wrong shape. The message tells where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same error, seen from the object or list that holds the bad value under `key`.
    JsonError Within(std::string_view key) const;
};

/// A read-only view of a parsed value, which keeps its document alive. Asking for the wrong kind throws `JsonError`.
/// Most code never meets it, and reads member lists through `Json::Read`.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, Text, List, Object };

    /// A null.
    JsonValue();
    /// Skips a byte-order mark, and refuses absurd nesting.
    static JsonValue Parse(std::string_view text);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }

    bool AsBool() const;
    /// A whole number within the range.
    int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    uint64_t AsUnsigned() const;
    double AsDouble() const;
    float AsFloat() const;
    /// The same, except that a number beyond the range reads as its nearer end, as a forgiving reader takes it. A
    /// fraction within the range is still no whole number.
    int64_t AsIntegerWithin(int64_t min, int64_t max) const;
    uint64_t AsUnsignedWithin() const;
    float AsFloatWithin() const;
    const std::string& AsText() const;
    /// The text, or a number as it is written, for ids that some peers give as numbers.
    std::string AsTextOrNumber() const;
    std::vector<JsonValue> Items() const;
    /// In the order of the text.
    std::vector<std::pair<std::string_view, JsonValue>> Entries() const;

    /// The value under exactly that key.
    std::optional<JsonValue> Find(std::string_view key) const;
    /// A copy of this object that lacks one key.
    JsonValue Without(std::string_view key) const;

    /// The value as JSON text, without indentation.
    std::string Dump() const;

    /// The value in a compact form of this class's own, for one that is kept long and read seldom: smaller than its
    /// text, as it writes each key or text once and points back at it after that, and a fraction of the size of the
    /// parsed value. `Unpack` gives the value back, much faster than a parse of its text would.
    std::string Pack() const;
    /// A copy of the value that `Pack` gave.
    static JsonValue Unpack(std::string_view packed);

private:
    explicit JsonValue(std::shared_ptr<const void> node) : _node(std::move(node)) {}

    void Expect(Kind kind) const;

    std::shared_ptr<const void> _node;
};

} // namespace kelmora
