#pragma once

#include "engine/json/json.hpp"

#include <memory>
#include <string>

namespace kelmora {

/// An asset that is there but can't be used, or a required one that is missing. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IAssetSource;

/// One built file, on its way to becoming an asset.
struct AssetFile {
    std::string Key;
    /// The key with its extension.
    std::string Path;
    std::string Bytes;
    /// For the assets that this one names.
    AssetLibrary& Library;
    /// Where the bytes can be read again, for an asset that lets go of them while it lives.
    std::shared_ptr<const IAssetSource> Source;
    /// Whether it is loaded because a description (a data asset, a template) names it, rather than asked for by key:
    /// what a description names may be shown much later or never, as the many backdrops of a theme of which a quiz
    /// shows one.
    bool IsNamedByDescription = false;
};

/// The base of what is loaded by key. An asset is shared, is the same object for everyone while anyone holds it, and is
/// freed with its last holder.
///
/// A type with a member list is a data asset, read from "<key>.json". Any other type says how it is loaded:
///
///     static constexpr std::array EXTENSIONS = {".png"};
///     static std::shared_ptr<Texture> Load(const AssetFile& file);  // throws when the file is bad
///     static constexpr bool LOADS_ON_WORKER = true;                 // optional: `Load` is safe on any thread
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for an asset that was made at run time.
    const std::string& Key() const { return _key; }
    /// The last segment of the key, unless it was given another.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    friend class AssetLibrary;

    std::string _key;
    std::string _name;
};

/// Any built file as it stands: a JSON text, a bundle.
class TextAsset final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".json", ".txt"};
    static std::shared_ptr<TextAsset> Load(const AssetFile& file);

    std::string Bytes;
};

namespace detail {

/// What the library needs to know of an asset type.
struct AssetType {
    std::span<const char* const> Extensions;
    std::shared_ptr<Asset> (*Load)(const AssetFile&);
    bool LoadsOnWorker;
};

inline constexpr std::array DATA_EXTENSIONS = {".json"};

template <class T>
const AssetType& AssetTypeOf() {
    static const AssetType type = [] {
        if constexpr (requires { T::EXTENSIONS; }) {
            const auto load = [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Load(file); };
            return AssetType{T::EXTENSIONS, load, requires {requires T::LOADS_ON_WORKER;
        }
    };
}
else {
    const auto load = [](const AssetFile& file) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<T>();
        Json::ReadInto(JsonValue::Parse(file.Bytes), *asset, {.IsAuthored = true, .Library = &file.Library});
        return asset;
    };
    return AssetType{DATA_EXTENSIONS, load, false};
}
}
();
return type;
}

std::shared_ptr<Asset> ReadAsset(const AssetType& type, std::string_view key, const ReadContext& context);
std::vector<std::shared_ptr<Asset>> ReadAssets(const AssetType& type, std::string_view pattern,
                                               const ReadContext& context);

} // namespace detail

/// In authored content an asset is named by its key, and a list of them may be "folder/*". A data asset may also be
/// written out in place.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const JsonValue& json, std::shared_ptr<T>& value, const ReadContext& context) {
        if constexpr (HasMemberList<T>) {
            if (json.GetKind() == JsonValue::Kind::Object) {
                value = std::make_shared<T>();
                Json::ReadInto(json, *value, context);
                return;
            }
        }
        const auto asset =
            json.IsNull() ? nullptr : detail::ReadAsset(detail::AssetTypeOf<T>(), json.AsText(), context);
        value = std::static_pointer_cast<T>(asset);
    }

    static std::vector<std::shared_ptr<T>> ReadAll(std::string_view pattern, const ReadContext& context) {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& asset : detail::ReadAssets(detail::AssetTypeOf<T>(), pattern, context)) {
            assets.push_back(std::static_pointer_cast<T>(asset));
        }
        return assets;
    }

    static bool IsUnset(const std::shared_ptr<T>& value) { return !value; }
};

} // namespace kelmora
