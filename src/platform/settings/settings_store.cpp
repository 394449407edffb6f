/*
 * Reads the whole file into a map at construction, answers from that map, and writes it back as
 * one JSON object. Each change raises `_hasChanges`, which `Save` lowers only after the file was
 * replaced.
 */
#include "platform/settings/settings_store.hpp"

#include "engine/core/log.hpp"
#include "engine/files/files.hpp"
#include "engine/json/json.hpp"
#include "platform/platform.hpp"

namespace kelmora {

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::exception& error) {
        // `Load` may throw halfway, so the entries read before that are dropped too. No change is
        // flagged, so the damaged file stays as it is until something is set or deleted.
        _values.clear();
        Log::Error(
            fmt::format("The settings in {} can't be read, so they start empty: {}", _file.string(), error.what()));
    }
}

SettingsStore::~SettingsStore() {
    Save();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::move(fallback);
}

void SettingsStore::DeleteKey(std::string_view key) {
    // `|=` keeps an earlier unsaved change flagged when this key was not there.
    _hasChanges |= _values.erase(std::string(key)) > 0;
}

void SettingsStore::DeleteAll() {
    _values.clear();
    _hasChanges = true;
}

void SettingsStore::Save() {
    if (!_hasChanges) {
        return;
    }
    JsonWriter writer(JsonStyle::Indented);
    writer.BeginObject();
    for (const auto& [key, value] : _values) {
        writer.Key(key);
        std::visit([&]<class T>(const T& held) { Codec<T>::Write(writer, held); }, value);
    }
    writer.EndObject();
    try {
        Files::Replace(_file, writer.Result());
        _hasChanges = false;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The settings were not saved: {}", error.what()));
    }
}

void SettingsStore::Load() {
    const auto text = Files::ReadText(_file);
    if (!text) {
        return;
    }
    for (const auto& [key, json] : JsonValue::Parse(*text).Entries()) {
        const bool isText = json.GetKind() == JsonValue::Kind::Text;
        // Whatever is not text is read as an int. If that throws, the constructor empties the
        // whole store, not just this entry.
        _values.emplace(key, isText ? Value(json.AsText()) : Value(Json::Read<int>(json)));
    }
}

void SettingsStore::Set(std::string_view key, Value value) {
    // A new entry starts as the int 0, so the comparison alone would miss `SetInt("volume", 0)` on
    // a new key; `isNew` catches it. The comparison must come before the move.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _hasChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

SettingsStore& Settings() {
    return *Platform::Get<SettingsStore>();
}

} // namespace kelmora
