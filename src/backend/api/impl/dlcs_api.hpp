/*
 * Declares the manifest request; its result is optional, and empty when the answer brought no
 * manifest.
 */
#pragma once

#include "backend/api/dlcs_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class DlcsApi final : public IDlcsApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<std::optional<IxDlcManifestSnapshot>> GetManifest(std::string platformName, std::string version,
                                                           int timestamp) override;
};

} // namespace kelmora
