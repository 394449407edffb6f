#pragma once

#include "engine/assets/asset.hpp"

#include <filesystem>
#include <map>
#include <mutex>

namespace kelmora {

/// Somewhere built files lie: a folder, an archive. Both operations must be safe from any thread.
class IAssetSource {
public:
    virtual ~IAssetSource() = default;

    /// Every file's path, with '/' between folders.
    virtual std::vector<std::string> Paths() const = 0;
    virtual std::string Read(const std::string& path) const = 0;
};

std::shared_ptr<IAssetSource> OpenAssetFolder(std::filesystem::path folder);

/// Finds assets by key in its sources and shares the loaded ones. Safe from any thread.
///
/// A key is a file's path without its extension; it may also be given with an extension of the type. Only files that a
/// source listed can be reached, so a key from outside leads nowhere else.
class AssetLibrary : public std::enable_shared_from_this<AssetLibrary> {
public:
    /// `Find` and `Get` turn to `fallback`, which must outlive this library, for a key that it lacks.
    explicit AssetLibrary(AssetLibrary* fallback = nullptr) : _fallback(fallback) {}

    /// A later source hides an earlier one's files of the same path.
    void Mount(const std::shared_ptr<IAssetSource>& source);

    /// Null when there is no such asset; throws `AssetError` for one that does not load.
    template <class T>
    std::shared_ptr<T> Find(std::string_view key) {
        return std::static_pointer_cast<T>(Find(detail::AssetTypeOf<T>(), key));
    }

    /// Throws `AssetError` for a missing asset too.
    template <class T>
    std::shared_ptr<T> Get(std::string_view key) {
        return std::static_pointer_cast<T>(Get(detail::AssetTypeOf<T>(), key));
    }

    /// The keys of that type in a folder and below it, sorted. An empty folder name stands for everything.
    template <class T>
    std::vector<std::string> List(std::string_view folder) const {
        return List(detail::AssetTypeOf<T>(), folder);
    }
    /// The same, of every type.
    std::vector<std::string> Keys(std::string_view folder) const;

    /// Whether there is an asset of any type with that key.
    bool Exists(std::string_view key) const;

    /// The next request for that key reads its file anew. Whoever holds the asset keeps it.
    void Forget(std::string_view key);

    std::shared_ptr<Asset> Find(const detail::AssetType& type, std::string_view key);
    /// As `Find`, for a key that a description names: what it loads, and what that loads in turn, is told so
    /// (`AssetFile::IsNamedByDescription`).
    std::shared_ptr<Asset> FindNamed(const detail::AssetType& type, std::string_view key);
    std::shared_ptr<Asset> Get(const detail::AssetType& type, std::string_view key);
    std::vector<std::string> List(const detail::AssetType& type, std::string_view folder) const;

private:
    /// Of any type when there is none.
    std::vector<std::string> KeysOf(const detail::AssetType* type, std::string_view folder) const;
    std::optional<std::string> Resolve(const detail::AssetType& type, std::string_view key) const;

    AssetLibrary* _fallback;
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<IAssetSource>, std::less<>> _files;
    std::map<std::pair<const detail::AssetType*, std::string>, std::weak_ptr<Asset>> _loaded;
};

/// The assets that ship with the game, loaded on the spot: `Resources().Find<Sprite>("kit/coin")`.
AssetLibrary& Resources();

} // namespace kelmora
