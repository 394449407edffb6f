/*
 * Implements the co-explorer calls over the HTTP client and base URL that SubApi holds.
 */
#pragma once

#include "backend/api/co_explorers_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class CoExplorersApi final : public ICoExplorersApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<std::shared_ptr<IxCoExplorer>> GetCurrentExplorerGroup() override;
    Task<GetExplorerEventResult> GetExplorerEvent(std::string eventId) override;
    // True only when the request succeeded; the stop token travels with it.
    Task<bool> IncrementExplorerProgress(std::vector<IxCoExplorerIncrement> body, std::stop_token token) override;
};

} // namespace kelmora
