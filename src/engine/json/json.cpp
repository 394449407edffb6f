/*
 * Matches the entries of JSON objects to type-erased member slots, and reads and writes the values
 * made of a few floats. The context is handed down through each step and picks strict or forgiving
 * reading there. Failures leave as JsonError, and ReadSlots passes each one through Within with
 * its key on the way out. Values read before a failure stay assigned.
 */
#include "engine/json/json.hpp"

namespace kelmora {
namespace detail {
namespace {

const MemberSlot* FindSlot(std::span<const MemberSlot> slots, std::string_view key, bool mayIgnoreCase) {
    // An exact match anywhere in the list goes before one that ignores case, so two members that
    // differ only in case each get their own key.
    auto found = std::ranges::find(slots, key, &MemberSlot::Name);
    if (found == slots.end() && mayIgnoreCase) {
        found = std::ranges::find_if(slots, [&](const MemberSlot& slot) { return EqualsIgnoringCase(slot.Name, key); });
    }
    return found == slots.end() ? nullptr : &*found;
}

} // namespace

// Cuts the first name off a comma-separated list and leaves the rest in `names`. Commas inside
// brackets don't separate. From "Id, Wrap(Total)" the first call returns "Id"; the second cuts "
// Wrap(Total)" at the closing bracket and returns what follows the last bracket or space, "Total".
std::string_view TakeMemberName(std::string_view& names) {
    size_t end = 0;
    for (int depth = 0; end < names.size() && (names[end] != ',' || depth > 0); ++end) {
        depth += names[end] == '(' ? 1 : names[end] == ')' ? -1 : 0;
    }
    std::string_view name = names.substr(0, end);
    // The last name has no comma after it, so the step is held to the length and the list ends up
    // empty.
    names.remove_prefix(std::min(end + 1, names.size()));

    name = name.substr(0, name.find(')'));
    return name.substr(name.find_last_of("( ") + 1);
}

void ReadSlots(const JsonValue& json, std::span<const MemberSlot> slots, const ReadContext& context) {
    for (const auto& [key, value] : json.Entries()) {
        const MemberSlot* slot = FindSlot(slots, key, !context.IsAuthored);
        if (!slot && context.IsAuthored) {
            ThrowUnknownName(key, "field");
        }
        // A computed member has a slot without Read: its key is known, so even strict reading
        // accepts it, but its value is dropped.
        if (!slot || !slot->Read || (value.IsNull() && !context.IsAuthored)) {
            continue;
        }
        try {
            slot->Read(value, slot->Address, context);
        } catch (const JsonError& error) {
            throw error.Within(key);
        }
    }
    // Runs after all entries and looks at the members' values, so a required field that was stated
    // but still counts as unset is refused like one left out.
    for (const MemberSlot& slot : slots) {
        if (context.IsAuthored && slot.IsUnset && slot.IsUnset(slot.Address)) {
            throw JsonError(fmt::format("the required field \"{}\" is not set", slot.Name));
        }
    }
}

void ReadTextOrNumber(const JsonValue& json, void* address, const ReadContext&) {
    std::string& member = *static_cast<std::string*>(address);
    member = json.IsNull() ? std::string() : json.AsTextOrNumber();
}

void ReadFloats(const JsonValue& json, std::span<float> values, std::string_view keys, const ReadContext& context) {
    const auto read = [&](const JsonValue& number) {
        return context.IsAuthored ? number.AsFloat() : number.AsFloatWithin();
    };
    if (json.GetKind() == JsonValue::Kind::Number) {
        std::ranges::fill(values, read(json));
    } else if (json.GetKind() == JsonValue::Kind::Object) {
        for (const auto& [key, value] : json.Entries()) {
            const size_t index = key.size() == 1 ? keys.find(ToLower(key)) : std::string_view::npos;
            // The bound does two jobs: it drops npos, and it drops letters beyond a short vector,
            // such as "z" (index 2 of "xyzw") for two values. Values whose key is absent keep what
            // the caller put there.
            if (index < values.size() && !value.IsNull()) {
                values[index] = read(value);
            }
        }
    } else {
        const auto items = json.Items();
        if (items.size() != values.size()) {
            throw JsonError(fmt::format("expected {} numbers, found {}", values.size(), items.size()));
        }
        std::ranges::transform(items, values.begin(), read);
    }
}

void WriteFloats(JsonWriter& writer, std::span<const float> values, std::string_view keys) {
    writer.BeginObject();
    for (size_t i = 0; i < values.size(); ++i) {
        // MemberWriter leaves out zeros, so 1, 0, 0.5 with "xyzw" writes only x and z. Readers
        // must therefore start from zeros.
        MemberWriter{writer}(keys.substr(i, 1), values[i], MemberUse::Plain);
    }
    writer.EndObject();
}

void ThrowUnknownName(std::string_view name, std::string_view kind) {
    throw JsonError(fmt::format("unknown {} \"{}\"", kind, name));
}

} // namespace detail

void Codec<std::string>::Read(const JsonValue& json, std::string& value, const ReadContext& context) {
    if (json.IsNull()) {
        value.clear();
    } else if (context.IsAuthored && json.GetKind() == JsonValue::Kind::Number) {
        // Authored 5 becomes the text "5"; in a record a number goes on to AsText like any other
        // kind.
        value = json.Dump();
    } else {
        value = json.AsText();
    }
}

void Codec<Color>::Read(const JsonValue& json, Color& value, const ReadContext& context) {
    if (json.GetKind() == JsonValue::Kind::Text) {
        const auto parsed = Color::Parse(json.AsText());
        if (!parsed) {
            detail::ThrowUnknownName(json.AsText(), "colour");
        }
        value = *parsed;
        return;
    }
    // Starts at zero because Write leaves out channels that are 0: a colour written without "a"
    // must come back with alpha 0, not 1.
    std::array<float, 4> channels{};
    detail::ReadFloats(json, channels, "rgba", context);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(JsonWriter& writer, const Color& value) {
    detail::WriteFloats(writer, std::array{value.R, value.G, value.B, value.A}, "rgba");
}

void Codec<Rect>::Read(const JsonValue& json, Rect& value, const ReadContext& context) {
    std::array<float, 4> numbers{};
    detail::ReadFloats(json, numbers, "xywh", context);
    // The first pair is the corner and the second the size, so [10, 20, 300, 40] ends at (310,
    // 60).
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void Codec<Bounds>::Read(const JsonValue& json, Bounds& value, const ReadContext& context) {
    // The slots point into `value`, so a member whose key is absent keeps what it held. Neither
    // member is required, as vectors have no IsUnset.
    detail::SlotCollector collector;
    collector("Center", value.Center, detail::MemberUse::Plain);
    collector("Size", value.Size, detail::MemberUse::Plain);
    detail::ReadSlots(json, collector.Slots, context);
}

} // namespace kelmora
