#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

struct IxAuthRequest {
    std::optional<std::string> UserId;
    /// "2025-01-02T03:04:05.0000000Z".
    std::string Timestamp;
    /// Over the user id and the time stamp, in Base64.
    std::string Signature;
    KELMORA_MEMBERS(IxAuthRequest, UserId, Timestamp, Signature)
};

struct IxAuthResponse {
    std::string Token;
    KELMORA_MEMBERS(IxAuthResponse, Token)
};

} // namespace kelmora
