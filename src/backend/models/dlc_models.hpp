#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/json/json.hpp"

namespace kelmora {

struct IxDlcBundleInfoRequest {
    std::string Hash;
    int64_t Size = 0;
    int Status = 0;
    /// Below the bundle root.
    std::string Url;
    KELMORA_MEMBERS(IxDlcBundleInfoRequest, Hash, Size, Status, Url)
};

struct IxDlcBundleInfo : IxDlcBundleInfoRequest {
    int Revision = 0;
    KELMORA_MEMBERS(IxDlcBundleInfo, Revision)
};

struct IxDlcManifestSnapshot {
    std::string Version;
    OrderedMap<std::string, IxDlcBundleInfo> Bundles;
    /// Sent back with the next request, so that the backend can answer that nothing changed.
    int Timestamp = 0;
    KELMORA_MEMBERS(IxDlcManifestSnapshot, Version, Bundles, Timestamp)
};

struct IxDlcMainifestRequest {
    std::string Version;
    OrderedMap<std::string, IxDlcBundleInfoRequest> Bundles;
    KELMORA_MEMBERS(IxDlcMainifestRequest, Version, Bundles)
};

} // namespace kelmora
