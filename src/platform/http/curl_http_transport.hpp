#pragma once

#include "platform/http/http_transport.hpp"

#include <chrono>
#include <filesystem>

namespace kelmora {

/// The time-outs are of the wall clock.
struct HttpTransportSettings {
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(10);
    /// How long a request may go without a byte moving. The start-up awaits several requests in turn, so a backend that
    /// takes requests and never answers holds the splash for a multiple of it.
    std::chrono::milliseconds StallTimeout = std::chrono::seconds(10);
    /// The certificates to trust in place of the system's.
    std::filesystem::path TrustedCertificates;
};

/// HTTP/1.1 and HTTPS through libcurl, on one thread that sleeps while nothing is under way. It verifies certificates,
/// follows redirects of GET requests that stay on the same server, and uses the environment's proxy for all but
/// loopback. A request goes out once: one whose connection ends before the answer fails, since the server may have
/// acted on it; only a GET whose pooled connection ends so goes once more, on a new one. Each request holds a
/// `PendingWork`. Destruction fails the requests that are left, at once.
class CurlHttpTransport final : public IHttpTransport {
public:
    explicit CurlHttpTransport(HttpTransportSettings settings = {});
    ~CurlHttpTransport() override;

private:
    class Loop;

    void Start(HttpRequest request, Completion completion) override;

    std::unique_ptr<Loop> _loop;
};

} // namespace kelmora
