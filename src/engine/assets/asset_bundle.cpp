/*
 * Lets a zip archive in memory serve as a source of an `AssetLibrary` whose fallback is the game's
 * own assets. That lets files in the archive name shipped assets, while the archive's own files
 * win where both have a key.
 */
#include "engine/assets/asset_bundle.hpp"

#include "engine/files/zip_archive.hpp"

namespace kelmora {
namespace {

class ArchiveSource final : public IAssetSource {
public:
    explicit ArchiveSource(std::string bytes) : _archive(std::move(bytes)) {}

    std::vector<std::string> Paths() const override {
        std::vector<std::string> paths;
        for (ZipArchive::Entry& entry : _archive.Entries()) {
            paths.push_back(std::move(entry.Name));
        }
        return paths;
    }

    std::string Read(const std::string& path) const override { return _archive.Read(_archive.Find(path).value()); }

private:
    ZipArchive _archive;
};

} // namespace

AssetBundle::AssetBundle(std::string bytes) : _library(std::make_shared<AssetLibrary>(&Resources())) {
    _library->Mount(std::make_shared<ArchiveSource>(std::move(bytes)));
}

std::string_view AssetBundle::KeyOf(std::string_view name) {
    constexpr std::string_view TEMPLATE_SUFFIX = ".prefab";
    // "cards/hero.prefab" gives "cards/hero"; other names pass unchanged. The result points into
    // the caller's text.
    return name.ends_with(TEMPLATE_SUFFIX) ? name.substr(0, name.size() - TEMPLATE_SUFFIX.size()) : name;
}

} // namespace kelmora
