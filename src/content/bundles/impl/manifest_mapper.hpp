/*
 * Turns the backend's manifest snapshot, field by field, into the Manifest that the bundle service
 * searches and stores as JSON.
 */
#pragma once

#include "backend/models/dlc_models.hpp"
#include "content/bundles/manifest.hpp"

namespace kelmora::ManifestMapper {

/// The names stay as they were sent.
inline decltype(Manifest::Bundles) GetBundles(const IxDlcManifestSnapshot& snapshot) {
    decltype(Manifest::Bundles) bundles;
    for (const auto& [name, info] : snapshot.Bundles) {
        // The status is carried over by its number, so 0 becomes Draft and 1 becomes Published.
        bundles[name] = ManifestBundleInfo{
            .Revision = info.Revision,
            .Hash = info.Hash,
            .Size = info.Size,
            .Status = static_cast<BundleStatus>(info.Status),
            .Url = info.Url,
        };
    }
    return bundles;
}

inline Manifest Map(const IxDlcManifestSnapshot& snapshot) {
    return {.Version = snapshot.Version, .Timestamp = snapshot.Timestamp, .Bundles = GetBundles(snapshot)};
}

} // namespace kelmora::ManifestMapper
