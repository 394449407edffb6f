#pragma once

#include "backend/network/network_service.hpp"

#include <atomic>
#include <memory>

namespace kelmora {

/// Counts as online for a minute after each success, also across a restart. Hold it by `std::shared_ptr`.
class NetworkService final : public INetworkService, public std::enable_shared_from_this<NetworkService> {
public:
    NetworkService();

    bool IsOnline() const override;
    int FailedRequestCount() const override { return _failedRequestCount; }
    int SecondsSinceLastSuccessfulRequest() const override;
    void RegisterRequest(bool isSuccess) override;

private:
    void Save() const;

    std::atomic<int> _failedRequestCount = 0;
    /// Both in Unix seconds.
    std::atomic<int> _lastSuccessfulRequestTime;
    std::atomic<int> _lastSaveSeconds = 0;
};

} // namespace kelmora
