#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

enum class BundleStatus : uint8_t { Draft, Published };
BOOST_DESCRIBE_ENUM(BundleStatus, Draft, Published)

enum class ManifestPlatform { Android = 1, iOS = 2 };

/// A bundle's entry in the manifest, and the content of the ".meta" file beside its cached copy.
struct ManifestBundleInfo {
    static constexpr const char* META_EXTENSION = ".meta";

    /// A cached copy is current while this equals the manifest's. Nothing else is compared.
    int Revision = 0;
    std::string Hash;
    int64_t Size = 0;
    BundleStatus Status = BundleStatus::Draft;
    /// Below the bundle root; begins with "/".
    std::string Url;
    KELMORA_MEMBERS(ManifestBundleInfo, Revision, Hash, Size, Status, Url)
};

/// Which content bundles there are, and where.
struct Manifest {
    static constexpr const char* FILE_NAME = "manifest.json";
    /// The bundles that ship with the game.
    static constexpr std::array SEED_BUNDLES = {"core", "area_0", "area_1"};

    std::string Version;
    /// Sent back to the backend, so that it can answer that nothing changed.
    int Timestamp = 0;
    /// By name, in lower case.
    OrderedMap<std::string, std::optional<ManifestBundleInfo>> Bundles;
    KELMORA_MEMBERS(Manifest, Version, Timestamp, Bundles)
};

} // namespace kelmora
