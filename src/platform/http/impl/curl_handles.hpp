#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

namespace kelmora::Curl {

template <auto RELEASE>
struct Releaser {
    void operator()(auto* handle) const { RELEASE(handle); }
};

using Easy = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using Share = std::unique_ptr<CURLSH, Releaser<curl_share_cleanup>>;
using TextList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

/// Comes before the first handle; later calls do nothing.
void Initialise();

struct Address {
    /// None for a text that is no absolute address.
    static std::optional<Address> Parse(const std::string& url);

    bool IsLoopback() const;
    bool IsIpAddress() const;
    /// Whether both have the same scheme, host and port.
    bool IsSameOrigin(const Address& other) const;

    bool IsSecure = false;
    /// In lower case.
    std::string Host;
    /// The scheme's own when the address names none.
    std::string Port;
    std::string Path;
};

} // namespace kelmora::Curl
