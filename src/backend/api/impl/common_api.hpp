/*
 * Declares sign-in and ping; a token that is missing or unfit shows as an unsuccessful result, not
 * as an exception.
 */
#pragma once

#include "backend/api/common_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class CommonApi final : public ICommonApi, public SubApi {
public:
    using SubApi::SubApi;

    Task<TaskResult<std::string>> Authenticate(std::optional<std::string> userId,
                                               std::optional<std::string> signingKeyOverride) override;
    Task<bool> Ping() override;
};

} // namespace kelmora
