/*
 * Wraps nodes of an ordered nlohmann document as read-only views, and turns whole values into text
 * or packed bytes and back. A view shares ownership of the document its node belongs to, so the
 * parts that `Items`, `Entries` and `Find` hand out stay valid after the view they came from is
 * gone. The typed readers check the kind first and throw `JsonError` on a mismatch. `Packer` and
 * `Unpacker` walk a value in the same order and number its texts alike, so a change to one needs
 * the matching change in the other.
 */
#include "engine/json/json_value.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace kelmora {
namespace {

using Document = nlohmann::ordered_json;

// Counts open lists and objects together, so "[[1]]" has depth 2. Parsing and unpacking hold to
// the same limit, so that a value which parses can also be packed and unpacked.
constexpr int MAX_DEPTH = 128;

// The node is kept as a void pointer, so this cast holds only while whatever is stored there
// points to a `Document`. The reference lives no longer than that document.
const Document& Of(const std::shared_ptr<const void>& node) {
    return *static_cast<const Document*>(node.get());
}

// Indexed by the enumerator's value, so the names must stay in the order of `Kind`.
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
            // Steps over the escaped character, so that an escaped quote does not end the text and
            // brackets after it stay uncounted.
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            // A stray closer can take the depth below zero. That hides no nesting, as the parser
            // stops at that closer and never reaches what follows.
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH) {
            throw JsonError("the JSON is nested too deeply");
        }
    }
}

[[noreturn]] void ThrowOutOfRange(const Document& number) {
    throw JsonError(fmt::format("the number {} does not fit", number.dump()));
}

/// The packed form, which never leaves the process, is a tag for each value and after it what the tag needs. Counts,
/// lengths, places and whole numbers take seven bits a byte, the lowest first; a signed one is twice its magnitude,
/// less one when below zero. A text of `SHORTEST_SHARED_TEXT` bytes or more, key or value, is written out the first
/// time only, and after that as its place among the texts written out. A fraction that is a short decimal is written
/// as its digits and their count after the point, since most authored ones are, and any other as its eight bytes.
enum class Tag : uint8_t { Null, False, True, Unsigned, Integer, Decimal, Double, Text, SeenText, List, Object };

constexpr size_t SHORTEST_SHARED_TEXT = 3;
/// The powers of ten that a double holds exactly, so that a quotient by one of them is rounded as a parse rounds.
constexpr std::array<double, 16> POWERS_OF_TEN = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
/// Digits from here on are not all held exactly by a double.
constexpr double MOST_DIGITS = 0x1p53;

// Maps 0, -1, 1, -2 to 0, 1, 2, 3, so that small numbers of either sign take one byte. The shift
// by 63 gives all ones for a negative number, which flips the doubled value.
uint64_t Zigzag(int64_t number) {
    return (static_cast<uint64_t>(number) << 1) ^ static_cast<uint64_t>(number >> 63);
}

// Undoes `Zigzag`: 3 gives 1 ^ -1, which is -2, and 4 gives 2 ^ 0, which is 2.
int64_t Unzigzag(uint64_t number) {
    return static_cast<int64_t>(number >> 1) ^ -static_cast<int64_t>(number & 1);
}

// Compares the bits, because `==` takes 0.0 and -0.0 for equal.
bool IsSame(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Serves a single value, as `Pack` moves the bytes out but `_seen` keeps its places. The keys of
// `_seen` view the document's own strings, so the document must stay unchanged until packing ends.
class Packer {
public:
    std::string Pack(const Document& value) {
        Write(value);
        _packed.shrink_to_fit();
        return std::move(_packed);
    }

private:
    void Write(const Document& value) {
        switch (value.type()) {
        case Document::value_t::null: Put(Tag::Null); break;
        case Document::value_t::boolean: Put(value.get<bool>() ? Tag::True : Tag::False); break;
        // Unsigned and signed numbers keep separate tags, so that values above INT64_MAX survive
        // and the unpacked node has the same number type as before.
        case Document::value_t::number_unsigned:
            Put(Tag::Unsigned);
            PutNumber(value.get<uint64_t>());
            break;
        case Document::value_t::number_integer:
            Put(Tag::Integer);
            PutNumber(Zigzag(value.get<int64_t>()));
            break;
        case Document::value_t::number_float: PutFraction(value.get<double>()); break;
        case Document::value_t::string: PutText(value.get_ref<const std::string&>()); break;
        case Document::value_t::array:
            Put(Tag::List);
            PutNumber(value.size());
            for (const Document& item : value) {
                Write(item);
            }
            break;
        case Document::value_t::object:
            Put(Tag::Object);
            PutNumber(value.size());
            for (const auto& [key, member] : value.get_ref<const Document::object_t&>()) {
                // Keys and text values share one numbering, so a key can point back at an equal
                // value and the other way round.
                PutText(key);
                Write(member);
            }
            break;
        // Reached by nlohmann's binary and discarded values, which have no JSON form.
        default: throw JsonError("the value holds what JSON cannot");
        }
    }

    void Put(Tag tag) { _packed.push_back(static_cast<char>(tag)); }

    // The high bit of a byte says that more follow: 300 becomes 0xac 0x02, while 127 still fits in
    // one byte.
    void PutNumber(uint64_t number) {
        constexpr uint64_t LOW_BITS = 0x7f;
        constexpr uint8_t MORE = 0x80;
        for (; number > LOW_BITS; number >>= 7) {
            _packed.push_back(static_cast<char>((number & LOW_BITS) | MORE));
        }
        _packed.push_back(static_cast<char>(number));
    }

    void PutFraction(double number) {
        for (size_t places = 0; places < POWERS_OF_TEN.size(); ++places) {
            // Rounding undoes the error of the product: 0.29 * 100 comes out just below 29, and 29
            // / 100 gives 0.29 again. That takes three bytes, for tag, digits and places, where a
            // `Double` takes nine.
            const double scaled = std::round(number * POWERS_OF_TEN[places]);
            // Written as a negation so that NaN leaves the loop too. It must come before the cast
            // to an integer, which is undefined for numbers out of range.
            if (!(std::abs(scaled) < MOST_DIGITS)) {
                break;
            }
            // As the unpacking reads it back, which loses the sign of a zero.
            const auto digits = static_cast<int64_t>(scaled);
            // This has to stay the same division that `Unpacker::Read` does. -0.0 matches at no
            // number of places and so ends up as a `Double`.
            if (IsSame(static_cast<double>(digits) / POWERS_OF_TEN[places], number)) {
                Put(Tag::Decimal);
                PutNumber(Zigzag(digits));
                _packed.push_back(static_cast<char>(places));
                return;
            }
        }
        Put(Tag::Double);
        _packed.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void PutText(std::string_view text) {
        if (text.size() >= SHORTEST_SHARED_TEXT) {
            // The size is taken before the insertion, so the first shared text gets place 0, the
            // next new one 1. With "name" met twice, the second is written as `SeenText` and 0.
            const auto [seen, isNew] = _seen.try_emplace(text, _seen.size());
            if (!isNew) {
                Put(Tag::SeenText);
                PutNumber(seen->second);
                return;
            }
        }
        Put(Tag::Text);
        PutNumber(text.size());
        _packed.append(text);
    }

    std::string _packed;
    std::unordered_map<std::string_view, uint64_t> _seen;
};

// Reads from a view of the packed bytes, which must outlive it, as must the texts in `_seen`. The
// document gets its own copies of them.
class Unpacker {
public:
    explicit Unpacker(std::string_view packed) : _rest(packed) {}

    bool IsDone() const { return _rest.empty(); }

    // `depth` is the number of lists and objects around this value, 0 for the outermost.
    void Read(Document& value, int depth) {
        // The byte may be no known tag, in which case the switch ends in its default.
        const auto tag = static_cast<Tag>(Byte());
        switch (tag) {
        case Tag::Null: value = nullptr; break;
        case Tag::False: value = false; break;
        case Tag::True: value = true; break;
        case Tag::Unsigned: value = Number(); break;
        case Tag::Integer: value = Unzigzag(Number()); break;
        case Tag::Decimal: {
            const int64_t digits = Unzigzag(Number());
            const uint8_t places = Byte();
            // Keeps a damaged byte from indexing past the table.
            if (places >= POWERS_OF_TEN.size()) {
                ThrowDamaged();
            }
            value = static_cast<double>(digits) / POWERS_OF_TEN[places];
            break;
        }
        case Tag::Double: {
            double number = 0;
            std::memcpy(&number, Take(sizeof number).data(), sizeof number);
            value = number;
            break;
        }
        case Tag::Text:
        case Tag::SeenText: value = Text(tag); break;
        case Tag::List: {
            CheckDepth(depth);
            value = Document::array();
            auto& items = value.get_ref<Document::array_t&>();
            // The list gets its full size before any item is read, so the references held by the
            // loop and the recursion stay valid.
            items.resize(Count());
            for (Document& item : items) {
                Read(item, depth + 1);
            }
            break;
        }
        case Tag::Object: {
            CheckDepth(depth);
            value = Document::object();
            auto& members = value.get_ref<Document::object_t&>();
            const uint64_t count = Count();
            members.reserve(count);
            for (uint64_t i = 0; i < count; ++i) {
                // The view points into the packed bytes, not into the document, so it stays good
                // while the member is built from it.
                const std::string_view key = Text(static_cast<Tag>(Byte()));
                // The keys were those of one object, so none needs looking for among the others.
                auto& member = members.Container::emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                                               std::forward_as_tuple());
                Read(member.second, depth + 1);
            }
            break;
        }
        default: ThrowDamaged();
        }
    }

private:
    [[noreturn]] static void ThrowDamaged() { throw JsonError("the packed value is damaged"); }

    static void CheckDepth(int depth) {
        // The outermost list has depth 0, so 128 levels pass and the next one throws, just as in
        // the check on JSON text.
        if (depth >= MAX_DEPTH) {
            ThrowDamaged();
        }
    }

    uint8_t Byte() { return static_cast<uint8_t>(Take(1).front()); }

    // Each read goes through here, so this one comparison keeps them all within the packed bytes.
    std::string_view Take(size_t size) {
        if (size > _rest.size()) {
            ThrowDamaged();
        }
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    uint64_t Number() {
        uint64_t number = 0;
        // Shifts run from 0 to 63, which allows ten bytes, enough for 64 bits. A tenth byte that
        // still announces more counts as damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t byte = Byte();
            number |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) {
                return number;
            }
        }
        ThrowDamaged();
    }

    /// A count of what follows, each of which takes a byte at least.
    uint64_t Count() {
        const uint64_t count = Number();
        // Checked before the callers allocate, so a damaged count cannot ask for far more items
        // than there are bytes left.
        if (count > _rest.size()) {
            ThrowDamaged();
        }
        return count;
    }

    std::string_view Text(Tag tag) {
        if (tag == Tag::SeenText) {
            const uint64_t place = Number();
            if (place >= _seen.size()) {
                ThrowDamaged();
            }
            return _seen[place];
        }
        if (tag != Tag::Text) {
            ThrowDamaged();
        }
        const std::string_view text = Take(Number());
        // Must use the same threshold as `Packer::PutText`, or the places that follow would name
        // other texts.
        if (text.size() >= SHORTEST_SHARED_TEXT) {
            _seen.push_back(text);
        }
        return text;
    }

    std::string_view _rest;
    std::vector<std::string_view> _seen;
};

} // namespace

// Each level that calls this puts its key in front, so the outermost key comes first, as in "a: b:
// expected a number, found a text".
JsonError JsonError::Within(std::string_view key) const {
    return JsonError(fmt::format("{}: {}", key, what()));
}

JsonValue::JsonValue() {
    // All default values share one null node, so making one allocates nothing after the first.
    static const auto null = std::make_shared<const Document>();
    _node = null;
}

JsonValue JsonValue::Parse(std::string_view text) {
    CheckDepth(text);
    // The parser would take a NUL for the end of the text, and so accept garbage after it.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        // Counts from one, as the parser's own byte positions do.
        throw JsonError(fmt::format("the text is not valid JSON, near byte {}", nul + 1));
    }
    try {
        return JsonValue(std::make_shared<const Document>(Document::parse(text)));
    } catch (const Document::parse_error& error) {
        // The parser's own message quotes the text, which may hold a token.
        throw JsonError(fmt::format("the text is not valid JSON, near byte {}", error.byte));
    } catch (const Document::exception&) {
        // Gets what is no `parse_error`, such as 1e999, which overflows a double. The handler
        // above has to come first, since `parse_error` derives from `exception`.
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
    // `fits` is tested first, because converting a double beyond the range of int64_t is
    // undefined. A fraction such as 3.0 passes and gives 3, while 3.5 throws.
    if (!fits || number.get<int64_t>() < min || number.get<int64_t>() > max) {
        ThrowOutOfRange(number);
    }
    return number.get<int64_t>();
}

uint64_t JsonValue::AsUnsigned() const {
    // Unsigned numbers skip `AsInteger`, which would refuse those above INT64_MAX. Anything else,
    // a wrong kind included, gets its check or its error there.
    return Of(_node).is_number_unsigned() ? Of(_node).get<uint64_t>() : AsInteger(0, INT64_MAX);
}

double JsonValue::AsDouble() const {
    Expect(Kind::Number);
    return Of(_node).get<double>();
}

float JsonValue::AsFloat() const {
    const double value = AsDouble();
    // Compared as a double, before the narrowing could lose the overflow.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        ThrowOutOfRange(Of(_node));
    }
    return static_cast<float>(value);
}

int64_t JsonValue::AsIntegerWithin(int64_t min, int64_t max) const {
    Expect(Kind::Number);
    const Document& number = Of(_node);
    if (number.is_number_unsigned()) {
        const auto whole = number.get<uint64_t>();
        // With a range of 0 to 10, both 11 and 2^63 give 10. `min` must not exceed `max`, as
        // `std::clamp` requires.
        return std::in_range<int64_t>(whole) ? std::clamp(static_cast<int64_t>(whole), min, max) : max;
    }
    if (number.is_number_integer()) {
        return std::clamp(number.get<int64_t>(), min, max);
    }
    // The ends of the integer types are held by a double exactly, or as the power of two just past them.
    const double approximate = number.get<double>();
    if (approximate <= static_cast<double>(min)) {
        return min;
    }
    if (approximate >= static_cast<double>(max)) {
        return max;
    }
    // Only fractions strictly between the ends get here: within 0 to 10, 4.0 gives 4 and 4.5
    // throws, though 10.5 has already become 10.
    return AsInteger(min, max);
}

uint64_t JsonValue::AsUnsignedWithin() const {
    Expect(Kind::Number);
    const Document& number = Of(_node);
    if (number.is_number_unsigned()) {
        return number.get<uint64_t>();
    }
    if (number.is_number_float() && number.get<double>() >= 0x1p64) {
        return UINT64_MAX;
    }
    // A negative number ends up as 0 here, -5 for example.
    return static_cast<uint64_t>(AsIntegerWithin(0, INT64_MAX));
}

float JsonValue::AsFloatWithin() const {
    constexpr double MOST = std::numeric_limits<float>::max();
    // Clamps before narrowing, since converting a double beyond the range of float is undefined.
    return static_cast<float>(std::clamp(AsDouble(), -MOST, MOST));
}

// The reference points into the document, so it is good only while some view keeps that document
// alive.
const std::string& JsonValue::AsText() const {
    Expect(Kind::Text);
    return Of(_node).get_ref<const std::string&>();
}

std::string JsonValue::AsTextOrNumber() const {
    // The number 42 gives "42". A kind that is neither gets the error of `AsText`.
    return GetKind() == Kind::Number ? Dump() : AsText();
}

std::vector<JsonValue> JsonValue::Items() const {
    Expect(Kind::List);
    std::vector<JsonValue> items;
    items.reserve(Of(_node).size());
    for (const Document& item : Of(_node)) {
        // Shares ownership of the whole document but points at the one item, so nothing is copied,
        // and a small item kept long holds all of its document in memory.
        items.push_back(JsonValue({_node, &item}));
    }
    return items;
}

// The keys are views into the document and do not keep it alive, unlike the values beside them.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Entries() const {
    Expect(Kind::Object);
    std::vector<std::pair<std::string_view, JsonValue>> entries;
    entries.reserve(Of(_node).size());
    for (const auto& [key, value] : Of(_node).get_ref<const Document::object_t&>()) {
        entries.emplace_back(key, JsonValue({_node, &value}));
    }
    return entries;
}

// Looks through the members one by one. A key that holds null gives a null value, not an empty
// optional.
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
    // Copies the object in full, because other views may share the original.
    auto copy = std::make_shared<Document>(Of(_node));
    // Does nothing when the key is absent, so the result is then a plain copy.
    copy->erase(std::string(key));
    return JsonValue(std::move(copy));
}

std::string JsonValue::Dump() const {
    return Of(_node).dump();
}

std::string JsonValue::Pack() const {
    return Packer().Pack(Of(_node));
}

JsonValue JsonValue::Unpack(std::string_view packed) {
    auto value = std::make_shared<Document>();
    Unpacker unpacker(packed);
    unpacker.Read(*value, 0);
    // Bytes left after one whole value mean damage as well.
    if (!unpacker.IsDone()) {
        throw JsonError("the packed value is damaged");
    }
    return JsonValue(std::move(value));
}

void JsonValue::Expect(Kind kind) const {
    if (GetKind() != kind) {
        throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(GetKind())));
    }
}

} // namespace kelmora
