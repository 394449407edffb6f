/*
 * Lists the bundles of a folder with their hashes, sizes and addresses. Describe does this work,
 * and Build writes its result into the same folder. A malformed version gives an empty result,
 * while a bad platform, folder or bundle name throws.
 */
#include "tools/bundles/manifest_builder.hpp"

#include "frame/hash/murmur_hash3.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora::ManifestBuilder {
namespace {

constexpr size_t FEWEST_VERSION_PARTS = 2;
constexpr size_t MOST_VERSION_PARTS = 4;
constexpr int FIRST_REVISION = 1;

bool IsDottedVersion(std::string_view version) {
    const std::vector<std::string_view> parts = Split(version, '.');
    const auto isNumber = [](std::string_view part) { return ParseNumber<int>(part).value_or(-1) >= 0; };
    return parts.size() >= FEWEST_VERSION_PARTS && parts.size() <= MOST_VERSION_PARTS &&
           std::ranges::all_of(parts, isNumber);
}

// Throws for other names, so that a stray file stops the build instead of being listed.
std::string CategoryOf(const std::string& name) {
    if (name.starts_with("area_") || name == "core") {
        return "areas";
    }
    throw std::invalid_argument("Failed to find a category for: " + name);
}

} // namespace

std::string PlatformName(int platformId) {
    // The cast accepts any number, so one that matches no case falls out of the switch to the
    // throw.
    switch (static_cast<ManifestPlatform>(platformId)) {
    case ManifestPlatform::Android: return "android";
    case ManifestPlatform::iOS: return "ios";
    }
    throw std::out_of_range("platformId");
}

std::optional<Manifest> Describe(const std::string& version, int platformId, const Files::Path& bundleFolder) {
    if (!IsDottedVersion(version)) {
        Logger().Error("Invalid version: {}", version);
        return std::nullopt;
    }
    const std::string platform = PlatformName(platformId);
    if (!std::filesystem::is_directory(bundleFolder)) {
        throw std::invalid_argument("There is no folder " + bundleFolder.string());
    }

    Manifest manifest{.Version = version};
    for (const Files::Path& file : Files::List(bundleFolder)) {
        const std::string name = ToLower(file.filename().string());
        // A dot marks files that lie beside the bundles, such as the manifest itself, so Build can
        // run again on its own output.
        if (name.find('.') != std::string::npos || name.ends_with("-bundles")) {
            continue;
        }
        // Names are compared in lower case, so "Core" and "core" in one folder clash here instead
        // of one replacing the other.
        if (manifest.Bundles.contains(name)) {
            throw std::invalid_argument("Two bundles are named " + name);
        }
        // Version "1.2", Android and "area_3" give the address "/1.2/android/areas/area_3".
        manifest.Bundles[name] = ManifestBundleInfo{
            .Revision = FIRST_REVISION,
            .Hash = std::to_string(MurMurHash3::HashFile(file)),
            .Size = static_cast<int64_t>(std::filesystem::file_size(file)),
            .Status = BundleStatus::Published,
            .Url = fmt::format("/{}/{}/{}/{}", version, platform, CategoryOf(name), name),
        };
    }
    return manifest;
}

bool Build(const std::string& version, int platformId, const Files::Path& bundleFolder) {
    const auto manifest = Describe(version, platformId, bundleFolder);
    if (manifest) {
        Files::Replace(bundleFolder / Manifest::FILE_NAME, Json::Write(*manifest, JsonStyle::Indented));
    }
    return manifest.has_value();
}

} // namespace kelmora::ManifestBuilder
