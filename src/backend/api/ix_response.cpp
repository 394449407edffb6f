/*
 * Walks a parsed answer and throws as soon as it holds too many entries, before it is turned into
 * models.
 */
#include "backend/api/ix_response.hpp"

namespace kelmora::IxResponseExtensions {
namespace {

[[noreturn]] void ThrowTooMany() {
    throw JsonError(fmt::format("the answer holds more than {} entries", MAX_LIST_ENTRIES));
}

// Adds up list entries at every depth: [[1, 2], [3]] counts 2 + 2 + 1 = 5. A map's keys are
// checked by themselves and not added, but lists inside its values are.
void Count(const JsonValue& json, size_t& listEntries) {
    if (json.GetKind() == JsonValue::Kind::List) {
        const std::vector<JsonValue> items = json.Items();
        if ((listEntries += items.size()) > MAX_LIST_ENTRIES) {
            ThrowTooMany();
        }
        for (const JsonValue& item : items) {
            Count(item, listEntries);
        }
    } else if (json.GetKind() == JsonValue::Kind::Object) {
        const auto entries = json.Entries();
        if (entries.size() > MAX_LIST_ENTRIES) {
            ThrowTooMany();
        }
        for (const auto& [key, value] : entries) {
            Count(value, listEntries);
        }
    }
}

} // namespace

void CheckListSizes(const JsonValue& json) {
    size_t listEntries = 0;
    Count(json, listEntries);
}

} // namespace kelmora::IxResponseExtensions
