#pragma once

#include "engine/assets/asset_library.hpp"

namespace kelmora {

/// Content that does not ship with the game: a zip archive of built files, held in memory. Its assets may name each
/// other and those that do ship. They outlive the bundle for as long as anyone holds them.
class AssetBundle {
public:
    /// Throws `std::runtime_error` for bytes that are no whole archive.
    explicit AssetBundle(std::string bytes);

    /// Null when this bundle holds no such asset; throws `AssetError` for one that does not load. A template's name may
    /// end in ".prefab".
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) {
        const std::string_view key = KeyOf(name);
        return _library->Exists(key) ? _library->Find<T>(key) : nullptr;
    }

private:
    static std::string_view KeyOf(std::string_view name);

    std::shared_ptr<AssetLibrary> _library;
};

} // namespace kelmora
