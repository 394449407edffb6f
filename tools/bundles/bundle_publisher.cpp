/*
 * Zips every bundle once in memory, then writes those bytes to the backend for both platforms and
 * the seed bundles to the game's own folder. The manifests describe the files on disk, so Serve
 * must write the bundles before it calls Describe. The manifest of the Android pass is the one
 * that ships.
 */
#include "tools/bundles/bundle_publisher.hpp"

#include "engine/files/zip_archive.hpp"
#include "tools/bundles/manifest_builder.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

/// Bytes by name.
using Bundles = std::map<std::string, std::string>;

/// Later than the shipped manifest's, so that a client fetches the addresses of its own platform.
constexpr int BACKEND_TIMESTAMP = 1;

// An absent result from ReadBytes is unequal to any string, so even empty bytes are then written.
void WriteIfChanged(const Files::Path& path, const std::string& bytes) {
    if (Files::ReadBytes(path) != bytes) {
        Files::Replace(path, bytes);
    }
}

// Entries are named relative to the asset folder, for example "Assets/AssetBundles/Core/a.png". A
// folder that does not exist gives an empty archive.
std::string Pack(const Files::Path& folder, const Files::Path& assetFolder) {
    std::vector<std::pair<std::string, std::string>> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.emplace_back(entry.path().lexically_relative(assetFolder), Files::ReadBytes(entry).value());
            }
        }
    }
    // Directory iteration has no fixed order. Without sorting, unchanged files could give
    // different bytes and be written again.
    std::ranges::sort(files);
    return ZipArchive::Pack(files);
}

Bundles PackAll(const Files::Path& assetFolder) {
    const Files::Path root = assetFolder / "Assets/AssetBundles";
    Bundles bundles;
    // Each seed starts as an empty archive, which a built folder of that name replaces below. Ship
    // looks seeds up with at(), which would throw for a missing one.
    for (const char* seed : Manifest::SEED_BUNDLES) {
        bundles[seed] = ZipArchive::Pack({});
    }
    bundles["core"] = Pack(root / "Core", assetFolder);
    if (fs::is_directory(root / "Areas")) {
        for (const auto& area : fs::directory_iterator(root / "Areas")) {
            bundles[ToLower(area.path().filename().string())] = Pack(area, assetFolder);
        }
    }
    return bundles;
}

Manifest Serve(const Bundles& bundles, const std::string& version, ManifestPlatform platform,
               const Files::Path& backendFolder) {
    const int platformId = static_cast<int>(platform);
    const std::string platformName = ManifestBuilder::PlatformName(platformId);
    const Files::Path folder = backendFolder / "bundles" / version / platformName / "areas";
    // Bundles left from an earlier run go first, or Describe would list them in the manifest.
    for (const Files::Path& file : Files::List(folder)) {
        if (!bundles.contains(file.filename())) {
            fs::remove(file);
        }
    }
    for (const auto& [name, bytes] : bundles) {
        WriteIfChanged(folder / name, bytes);
    }

    const auto manifest = ManifestBuilder::Describe(version, platformId, folder);
    if (!manifest) {
        throw std::invalid_argument("--version must have two to four numbers");
    }
    // Only this copy takes the backend's timestamp; the manifest that is returned keeps its own.
    Manifest served = *manifest;
    served.Timestamp = BACKEND_TIMESTAMP;
    WriteIfChanged(backendFolder / "manifests" / (platformName + ".json"), Json::Write(served));
    return *manifest;
}

// The manifest comes by value because operator[] below needs one that it may change.
void Ship(const Bundles& bundles, Manifest manifest, const Files::Path& folder) {
    WriteIfChanged(folder / Manifest::FILE_NAME, Json::Write(manifest, JsonStyle::Indented));
    for (const std::string name : Manifest::SEED_BUNDLES) {
        WriteIfChanged(folder / name, bundles.at(name));
        WriteIfChanged(folder / (name + ManifestBundleInfo::META_EXTENSION),
                       Json::Write(manifest.Bundles[name], JsonStyle::Indented));
    }
}

} // namespace

void PublishBundles(const std::string& version, const Files::Path& assetFolder, const Files::Path& backendFolder) {
    const Bundles bundles = PackAll(assetFolder);
    Serve(bundles, version, ManifestPlatform::iOS, backendFolder);
    Ship(bundles, Serve(bundles, version, ManifestPlatform::Android, backendFolder), assetFolder / "areas");
}

} // namespace kelmora
