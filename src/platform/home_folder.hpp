#pragma once

#include <filesystem>

namespace kelmora {

/// The folder that holds everything one installation writes, locked against a second game for as long as this object
/// lives. The lock goes with the process, so a killed game leaves none behind.
class HomeFolder {
public:
    /// Makes the folder where needed. Throws when it can't, or when another game holds it.
    explicit HomeFolder(const std::filesystem::path& root);
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;
    ~HomeFolder();

    /// "$XDG_DATA_HOME/kelmora", or its usual place below the user's home.
    static std::filesystem::path Default();

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path DataFolder() const { return _root / "data"; }
    std::filesystem::path SettingsFile() const { return _root / "settings.json"; }
    std::filesystem::path BackendFolder() const { return _root / "backend"; }
    std::filesystem::path DeviceFolder() const { return _root / "device"; }

private:
    std::filesystem::path _root;
    int _lock = -1;
};

} // namespace kelmora
