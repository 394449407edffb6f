/*
 * Turns the names that authored JSON gives into loaded assets. `ReadAsset` goes through
 * `FindNamed`, so a file that it loads is told that a description names it, and `ReadAssets`
 * expands a folder pattern and calls `ReadAsset` for each key.
 */
#include "engine/assets/asset.hpp"

#include "engine/assets/asset_library.hpp"

namespace kelmora {
namespace {

AssetLibrary& LibraryOf(const ReadContext& context) {
    if (!context.Library) {
        throw JsonError("only authored content can name an asset");
    }
    return *context.Library;
}

} // namespace

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->Bytes = file.Bytes;
    return asset;
}

std::shared_ptr<Asset> detail::ReadAsset(const AssetType& type, std::string_view key, const ReadContext& context) {
    std::shared_ptr<Asset> asset;
    try {
        asset = LibraryOf(context).FindNamed(type, key);
    } catch (const AssetError& error) {
        // The message already starts with the path of the file that failed, as `Find` put it
        // there.
        throw JsonError(error.what());
    }
    if (!asset) {
        ThrowUnknownName(key, "asset");
    }
    // Collects in reading order, and an asset named twice is listed twice.
    if (context.LoadedAssets) {
        context.LoadedAssets->push_back(asset);
    }
    return asset;
}

std::vector<std::shared_ptr<Asset>> detail::ReadAssets(const AssetType& type, std::string_view pattern,
                                                       const ReadContext& context) {
    if (!pattern.ends_with("/*")) {
        throw JsonError("expected a list, or \"folder/*\"");
    }
    pattern.remove_suffix(2);
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& key : LibraryOf(context).List(type, pattern)) {
        assets.push_back(ReadAsset(type, key, context));
    }
    return assets;
}

} // namespace kelmora
