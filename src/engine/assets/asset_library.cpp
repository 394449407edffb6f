/*
 * Maps keys to files and files to shared assets. `Mount` records which source holds each path,
 * `Resolve` turns a type and key into such a path, and `Find` loads the file or hands out the
 * asset that somebody still holds. One mutex guards both maps and is let go while a file is read
 * and loaded, so `Find` checks the map of loaded assets before and after.
 */
#include "engine/assets/asset_library.hpp"

#include "engine/core/engine.hpp"
#include "engine/files/files.hpp"

#include <set>

namespace kelmora {
namespace {

class FolderSource final : public IAssetSource {
public:
    // Joining with "" ends the path in a separator, so that `Paths` can cut off its length: under
    // "data/", the file "data/kit/coin.png" becomes "kit/coin.png", with no leading slash.
    explicit FolderSource(std::filesystem::path folder) : _folder(std::move(folder) / "") {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
            if (entry.is_regular_file()) {
                paths.push_back(entry.path().native().substr(_folder.native().size()));
            }
        }
        return paths;
    }

    std::string Read(const std::string& path) const override {
        auto bytes = Files::ReadBytes(_folder / path);
        if (!bytes) {
            throw AssetError("the file is gone");
        }
        return std::move(*bytes);
    }

private:
    std::filesystem::path _folder;
};

class BuiltInAssets final : public Object {
public:
    BuiltInAssets() {
        if (const auto& folder = Engine::Current().Settings().AssetFolder; !folder.empty()) {
            Library.Mount(OpenAssetFolder(folder));
        }
    }

    AssetLibrary Library;
};

/// How many descriptions this thread reads the names of assets in, one inside another.
thread_local int namingDescriptions = 0;

/// Cuts at the file name's first dot, since an extension may have two parts (".sprite.json").
std::string_view WithoutExtension(std::string_view path) {
    // "kit/coin.sprite.json" gives "kit/coin", and a dot in a folder name is passed over. Without
    // a slash, `rfind` gives npos, and adding 1 wraps to 0, the start of the name.
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

bool HasExtensionOf(const detail::AssetType& type, std::string_view path) {
    // Compares the whole ending: "coin.sprite.json" ends in ".sprite.json" here, so it does not
    // count as a ".json" file.
    return std::ranges::count(type.Extensions, path.substr(WithoutExtension(path).size())) > 0;
}

} // namespace

std::shared_ptr<IAssetSource> OpenAssetFolder(std::filesystem::path folder) {
    return std::make_shared<FolderSource>(std::move(folder));
}

void AssetLibrary::Mount(const std::shared_ptr<IAssetSource>& source) {
    const std::scoped_lock lock(_mutex);
    for (std::string& path : source->Paths()) {
        // Without this, a request could still get the asset loaded from the hidden file. It must
        // come before the next line, which moves `path` away.
        std::erase_if(_loaded, [&](const auto& entry) { return entry.first.second == path; });
        _files[std::move(path)] = source;
    }
}

bool AssetLibrary::Exists(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    // The dot keeps "kit/coin" from matching "kit/coins.png". The fallback is not asked, which
    // `AssetBundle::Find` relies on to tell its own assets from shipped ones.
    const std::string prefix = std::string(WithoutExtension(key)) + '.';
    const auto next = _files.lower_bound(prefix);
    return _files.contains(key) || (next != _files.end() && next->first.starts_with(prefix));
}

void AssetLibrary::Forget(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_loaded,
                  [&](const auto& entry) { return WithoutExtension(entry.first.second) == WithoutExtension(key); });
}

std::shared_ptr<Asset> AssetLibrary::Find(const detail::AssetType& type, std::string_view key) {
    std::unique_lock lock(_mutex);
    const auto path = Resolve(type, key);
    if (!path) {
        lock.unlock();
        return _fallback ? _fallback->Find(type, key) : nullptr;
    }
    // The type is part of the entry's key, so one file read as two types makes two assets. A first
    // request leaves an empty entry; if the load then fails, the next request tries again.
    std::weak_ptr<Asset> known = _loaded[{&type, *path}];
    if (auto asset = known.lock()) {
        return asset;
    }

    // Loading is slow and may ask for further assets, so it happens outside the lock.
    const auto source = _files.at(*path);
    // The copied `source` pointer keeps the source alive even if `Mount` replaces this path
    // meanwhile.
    lock.unlock();
    std::shared_ptr<Asset> asset;
    try {
        const AssetFile file{
            std::string(WithoutExtension(*path)), *path, source->Read(*path), *this, source, namingDescriptions > 0};
        asset = type.Load(file);
        Require(asset)._key = file.Key;
        asset->_name = file.Key.substr(file.Key.rfind('/') + 1);
    } catch (const std::exception& error) {
        // When loads are nested, each level adds its path in front, so the message leads from the
        // outer file to the one that failed.
        throw AssetError(fmt::format("{}: {}", *path, error.what()));
    }

    lock.lock();
    // Looked up anew, since `Forget` or `Mount` may have erased the entry while the lock was open.
    // If two threads loaded the same file, the later one drops its copy and takes the first, so
    // both share one object.
    std::weak_ptr<Asset>& slot = _loaded[{&type, *path}];
    if (auto loadedMeanwhile = slot.lock()) {
        return loadedMeanwhile;
    }
    slot = asset;
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::FindNamed(const detail::AssetType& type, std::string_view key) {
    ++namingDescriptions;
    try {
        auto asset = Find(type, key);
        --namingDescriptions;
        return asset;
    } catch (...) {
        // A failed load must count down too, or every later load on this thread would pass for one
        // named by a description.
        --namingDescriptions;
        throw;
    }
}

std::shared_ptr<Asset> AssetLibrary::Get(const detail::AssetType& type, std::string_view key) {
    auto asset = Find(type, key);
    if (!asset) {
        throw AssetError(fmt::format("No asset of the wanted type has the key \"{}\".", key));
    }
    return asset;
}

std::vector<std::string> AssetLibrary::List(const detail::AssetType& type, std::string_view folder) const {
    return KeysOf(&type, folder);
}

std::vector<std::string> AssetLibrary::Keys(std::string_view folder) const {
    return KeysOf(nullptr, folder);
}

std::vector<std::string> AssetLibrary::KeysOf(const detail::AssetType* type, std::string_view folder) const {
    const std::scoped_lock lock(_mutex);
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    // Merges "coin.png" and "coin.json" into one key, and sorts again: the path "a-b.png" comes
    // before "a.png", but the key "a" before "a-b".
    std::set<std::string> keys;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        if (!type || HasExtensionOf(*type, file->first)) {
            keys.emplace(WithoutExtension(file->first));
        }
    }
    return {keys.begin(), keys.end()};
}

// Takes no lock itself; the caller must hold `_mutex`.
std::optional<std::string> AssetLibrary::Resolve(const detail::AssetType& type, std::string_view key) const {
    const bool takesAnyFile = &type == &detail::AssetTypeOf<TextAsset>();
    if (takesAnyFile && _files.contains(key)) {
        return std::string(key);
    }
    const std::string stem(HasExtensionOf(type, key) ? WithoutExtension(key) : key);
    // The type's order of extensions decides when several files share the stem.
    for (const char* extension : type.Extensions) {
        if (std::string path = stem + extension; _files.contains(path)) {
            return path;
        }
    }
    return std::nullopt;
}

AssetLibrary& Resources() {
    return Engine::System<BuiltInAssets>().Library;
}

} // namespace kelmora
