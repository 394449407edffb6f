#pragma once

#include "backend/network/network_service.hpp"

namespace kelmora {

/// The online state of a game whose backend has not answered for long.
struct OfflineNetwork final : INetworkService {
    bool IsOnline() const override { return false; }
    int FailedRequestCount() const override { return 1; }
    int SecondsSinceLastSuccessfulRequest() const override { return 0; }
    void RegisterRequest(bool /*isSuccess*/) override {}
};

} // namespace kelmora
