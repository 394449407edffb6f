#pragma once

#include "engine/core/enum_name.hpp"
#include "engine/json/json_value.hpp"
#include "engine/json/json_writer.hpp"
#include "engine/json/members.hpp"
#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

#include <concepts>
#include <limits>
#include <span>

namespace kelmora {

class AssetLibrary;
class Node;

/// By which rules a value is read.
///
/// Records (saved files, backend answers) are forgiving: a key matches exactly or else ignoring case, unknown keys are
/// skipped, and a null, 0 or false leaves the constructor's value. Authored content is strict: every stated value is
/// assigned, an unknown key is an error, and so is a required asset or reference left unset.
struct ReadContext {
    bool IsAuthored = false;
    /// Where assets are found by key.
    AssetLibrary* Library = nullptr;
    /// Keeps the assets that were loaded on the way, for a template's next copy.
    std::vector<std::shared_ptr<const void>>* LoadedAssets = nullptr;
    /// The node from which references are looked for.
    Node* Origin = nullptr;
};

/// How a `T` is read and written; specialise it for a type that a member list can't describe.
///
///     static void Read(const JsonValue& json, T& value, const ReadContext& context);
///     static void Write(JsonWriter& writer, const T& value);
///     static bool IsOmitted(const T& value);  // optional: a member that is left out of the text
///     static bool IsUnset(const T& value);    // optional: a member that authored content must give
template <class T>
struct Codec;

namespace detail {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// One member, with its type erased so that the matching of keys is compiled once.
struct MemberSlot {
    std::string_view Name;
    void* Address = nullptr;
    /// Null for a computed member.
    void (*Read)(const JsonValue&, void*, const ReadContext&) = nullptr;
    /// Null unless the member is required.
    bool (*IsUnset)(const void*) = nullptr;
};

void ReadSlots(const JsonValue& json, std::span<const MemberSlot> slots, const ReadContext& context);
void ReadTextOrNumber(const JsonValue& json, void* address, const ReadContext& context);
void ReadFloats(const JsonValue& json, std::span<float> values, std::string_view keys, const ReadContext& context);
void WriteFloats(JsonWriter& writer, std::span<const float> values, std::string_view keys);
[[noreturn]] void ThrowUnknownName(std::string_view name, std::string_view kind);

template <class T>
void ReadMember(const JsonValue& json, void* address, const ReadContext& context) {
    T& member = *static_cast<T*>(address);
    if constexpr (Scalar<T>) {
        T value{};
        Codec<T>::Read(json, value, context);
        if (context.IsAuthored || value != T{}) {
            member = value;
        }
    } else {
        Codec<T>::Read(json, member, context);
    }
}

struct SlotCollector {
    template <class T>
    void operator()(std::string_view name, T& member, MemberUse use) {
        MemberSlot& slot = Slots.emplace_back(name);
        if (use == MemberUse::Computed) {
            return;
        }
        slot.Address = &member;
        slot.Read = &ReadMember<T>;
        if constexpr (std::same_as<T, std::string>) {
            if (use == MemberUse::NumberAsText) {
                slot.Read = &ReadTextOrNumber;
            }
        }
        if constexpr (requires { Codec<T>::IsUnset(member); }) {
            if (use == MemberUse::Plain) {
                slot.IsUnset = [](const void* address) { return Codec<T>::IsUnset(*static_cast<const T*>(address)); };
            }
        }
    }

    std::vector<MemberSlot> Slots;
};

struct MemberWriter {
    template <class T>
    void operator()(std::string_view name, const T& member, MemberUse) const {
        if constexpr (Scalar<T>) {
            if (member == T{}) {
                return;
            }
        } else if constexpr (requires { Codec<T>::IsOmitted(member); }) {
            if (Codec<T>::IsOmitted(member)) {
                return;
            }
        }
        Writer.Key(name);
        Codec<T>::Write(Writer, member);
    }

    JsonWriter& Writer;
};

template <class T>
void ReadWithin(std::string_view key, const JsonValue& json, T& value, const ReadContext& context) {
    try {
        Codec<T>::Read(json, value, context);
    } catch (const JsonError& error) {
        throw error.Within(key);
    }
}

} // namespace detail

/// JSON by member lists. Writing keeps the declaration order and leaves out members that are null, 0 or false; "", []
/// and {} are written. Use `std::optional` or `std::shared_ptr` for what can be null. Reading throws `JsonError`.
namespace Json {

template <class T>
void ReadInto(const JsonValue& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
T Read(const JsonValue& json) {
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
T Read(std::string_view text) {
    return Read<T>(JsonValue::Parse(text));
}

template <class T>
std::string Write(const T& value, JsonStyle style = JsonStyle::Compact) {
    JsonWriter writer(style);
    Codec<T>::Write(writer, value);
    return writer.Result();
}

} // namespace Json

template <HasMemberList T>
struct Codec<T> {
    static void Read(const JsonValue& json, T& value, const ReadContext& context) {
        detail::SlotCollector collector;
        detail::MemberAccess::Visit(value, collector);
        detail::ReadSlots(json, collector.Slots, context);
    }

    static void Write(JsonWriter& writer, const T& value) {
        detail::MemberWriter members{writer};
        writer.BeginObject();
        detail::MemberAccess::Visit(const_cast<T&>(value), members);
        writer.EndObject();
    }
};

template <>
struct Codec<bool> {
    static void Read(const JsonValue& json, bool& value, const ReadContext&) { value = json.AsBool(); }
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
};

/// A record takes a number beyond what its field holds as the nearest that it does hold, as a negative number in a
/// count is taken and mended afterwards; one out-of-range number would otherwise lose the whole record. Authored
/// content refuses it.
template <std::integral T>
struct Codec<T> {
    static void Read(const JsonValue& json, T& value, const ReadContext& context) {
        if constexpr (std::same_as<T, uint64_t>) {
            value = context.IsAuthored ? json.AsUnsigned() : json.AsUnsignedWithin();
        } else {
            constexpr int64_t MIN = std::numeric_limits<T>::min();
            constexpr int64_t MAX = std::numeric_limits<T>::max();
            value = static_cast<T>(context.IsAuthored ? json.AsInteger(MIN, MAX) : json.AsIntegerWithin(MIN, MAX));
        }
    }

    static void Write(JsonWriter& writer, T value) {
        std::is_signed_v<T> ? writer.Integer(value) : writer.Unsigned(value);
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const JsonValue& json, T& value, const ReadContext& context) {
        if constexpr (std::same_as<T, float>) {
            value = context.IsAuthored ? json.AsFloat() : json.AsFloatWithin();
        } else {
            value = static_cast<T>(json.AsDouble());
        }
    }
    static void Write(JsonWriter& writer, T value) { writer.Number(value); }
};

/// Written as a number; read from a number or a name.
template <NamedEnum E>
struct Codec<E> {
    using Number = std::underlying_type_t<E>;

    static E FromName(std::string_view name) {
        if (const auto named = ParseEnum<E>(name)) {
            return *named;
        }
        if (const auto number = ParseNumber<Number>(name)) {
            return static_cast<E>(*number);
        }
        detail::ThrowUnknownName(name, "value");
    }

    static void Read(const JsonValue& json, E& value, const ReadContext& context) {
        if (json.GetKind() == JsonValue::Kind::Text) {
            value = FromName(json.AsText());
            return;
        }
        Number number{};
        Codec<Number>::Read(json, number, context);
        value = static_cast<E>(number);
    }

    static void Write(JsonWriter& writer, E value) { writer.Integer(static_cast<Number>(value)); }
};

/// A null reads as the empty text. Authored content may state a number where a text is meant.
template <>
struct Codec<std::string> {
    static void Read(const JsonValue& json, std::string& value, const ReadContext& context);
    static void Write(JsonWriter& writer, const std::string& value) { writer.Text(value); }
};

/// A part of a document that is kept as it stands.
template <>
struct Codec<JsonValue> {
    static void Read(const JsonValue& json, JsonValue& value, const ReadContext&) { value = json; }
    static void Write(JsonWriter& writer, const JsonValue& value) { writer.Raw(value.Dump()); }
    static bool IsOmitted(const JsonValue& value) { return value.IsNull(); }
};

/// Written as {"x": 1.0, "y": 2.0}; read from that, from [1, 2], or from one number for all components.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const JsonValue& json, glm::vec<N, T>& value, const ReadContext& context) {
        std::array<float, N> floats{};
        detail::ReadFloats(json, floats, "xyzw", context);
        for (glm::length_t i = 0; i < N; ++i) {
            value[i] = std::is_integral_v<T> ? TruncateToInt(floats[i]) : floats[i];
        }
    }

    static void Write(JsonWriter& writer, const glm::vec<N, T>& value) {
        std::array<float, N> floats{};
        for (glm::length_t i = 0; i < N; ++i) {
            floats[i] = static_cast<float>(value[i]);
        }
        detail::WriteFloats(writer, floats, "xyzw");
    }

    static bool IsOmitted(const glm::vec<N, T>& value) { return value == glm::vec<N, T>(0); }
};

/// Read from "#RRGGBB", "#RRGGBBAA" or four numbers.
template <>
struct Codec<Color> {
    static void Read(const JsonValue& json, Color& value, const ReadContext& context);
    static void Write(JsonWriter& writer, const Color& value);
};

/// Read from [x, y, width, height].
template <>
struct Codec<Rect> {
    static void Read(const JsonValue& json, Rect& value, const ReadContext& context);
};

/// Read from {"Center": ..., "Size": ...}.
template <>
struct Codec<Bounds> {
    static void Read(const JsonValue& json, Bounds& value, const ReadContext& context);
};

namespace detail {

/// What `std::optional` and `std::shared_ptr` share. A value that is there already is filled, not replaced.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const JsonValue& json, Holder& value, const ReadContext& context) {
        if (json.IsNull()) {
            value.reset();
            return;
        }
        if (!value) {
            if constexpr (std::same_as<Holder, std::optional<T>>) {
                value.emplace();
            } else {
                value = std::make_shared<T>();
            }
        }
        Codec<T>::Read(json, *value, context);
    }

    static void Write(JsonWriter& writer, const Holder& value) {
        value ? Codec<T>::Write(writer, *value) : writer.Null();
    }

    static bool IsOmitted(const Holder& value) { return !value; }
};

} // namespace detail

template <class T>
struct Codec<std::optional<T>> : detail::NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : detail::NullableCodec<std::shared_ptr<T>, T> {};

/// An element type with `ReadAll` lets one text ("Row/*") stand for the whole list.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const JsonValue& json, std::vector<T>& list, const ReadContext& context) {
        list.clear();
        if constexpr (requires { Codec<T>::ReadAll(json.AsText(), context); }) {
            if (json.GetKind() == JsonValue::Kind::Text) {
                list = Codec<T>::ReadAll(json.AsText(), context);
                return;
            }
        }
        for (const JsonValue& item : json.Items()) {
            T element{};
            detail::ReadWithin(std::to_string(list.size()), item, element, context);
            list.push_back(std::move(element));
        }
    }

    static void Write(JsonWriter& writer, const std::vector<T>& list) {
        writer.BeginList();
        for (const T& element : list) {
            Codec<T>::Write(writer, element);
        }
        writer.EndList();
    }
};

/// Any map keyed by text, whole numbers or an enumeration, whose keys are written by name.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct Codec<Map> {
    using Key = typename Map::key_type;

    static Key ParseKey(std::string_view text) {
        if constexpr (NamedEnum<Key>) {
            return Codec<Key>::FromName(text);
        } else if constexpr (std::integral<Key>) {
            const auto number = ParseNumber<Key>(text);
            if (!number) {
                detail::ThrowUnknownName(text, "key");
            }
            return *number;
        } else {
            return Key(text);
        }
    }

    static void Read(const JsonValue& json, Map& map, const ReadContext& context) {
        map.clear();
        for (const auto& [key, value] : json.Entries()) {
            detail::ReadWithin(key, value, map[ParseKey(key)], context);
        }
    }

    static void Write(JsonWriter& writer, const Map& map) {
        writer.BeginObject();
        for (const auto& [key, value] : map) {
            writer.Key(fmt::format("{}", key));
            Codec<typename Map::mapped_type>::Write(writer, value);
        }
        writer.EndObject();
    }
};

} // namespace kelmora
