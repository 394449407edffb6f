#pragma once

namespace kelmora {

/// Whether the backend has been answering.
class INetworkService {
public:
    virtual ~INetworkService() = default;

    virtual bool IsOnline() const = 0;
    virtual int FailedRequestCount() const = 0;
    virtual int SecondsSinceLastSuccessfulRequest() const = 0;
    /// Safe from any thread.
    virtual void RegisterRequest(bool isSuccess) = 0;
};

} // namespace kelmora
