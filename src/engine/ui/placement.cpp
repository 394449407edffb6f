/*
 * Reads insets from JSON: a list of four fills left, top, right and bottom; anything else is read
 * as a pair, so [8, 4] gives 8, 4, 8, 4.
 */
#include "engine/ui/placement.hpp"

namespace kelmora {

void Codec<Insets>::Read(const JsonValue& json, Insets& value, const ReadContext&) {
    if (json.GetKind() == JsonValue::Kind::List && json.Items().size() == 4) {
        const auto sides = Json::Read<Vec4>(json);
        value = {sides.x, sides.y, sides.z, sides.w};
    } else {
        const auto sides = Json::Read<Vec2>(json);
        value = {sides.x, sides.y, sides.x, sides.y};
    }
}

} // namespace kelmora
