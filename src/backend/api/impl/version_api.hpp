/*
 * Joins the update check's interface with the client and base address of `SubApi`.
 */
#pragma once

#include "backend/api/impl/sub_api.hpp"
#include "backend/api/version_api.hpp"

namespace kelmora {

class VersionApi final : public IVersionApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<bool> NeedsUpdate(std::string version, std::string platform) override;
};

} // namespace kelmora
