#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kelmora {

/// Small values that outlast a run. Changes reach the file on `Save` and when the store is destroyed. Asking for a key
/// that holds the other kind of value gives the fallback. Main thread only.
class SettingsStore {
public:
    /// Starts empty when the file is missing, and also, with a logged error, when it is damaged.
    explicit SettingsStore(std::filesystem::path file);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. A failure is logged, and the next save tries again.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _hasChanges = false;
};

/// The app's store.
SettingsStore& Settings();

} // namespace kelmora
