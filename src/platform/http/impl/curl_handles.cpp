/*
 * Starts libcurl and uses its URL parser to split addresses into parts that can be compared
 * directly.
 */
#include "platform/http/impl/curl_handles.hpp"

#include "engine/core/strings.hpp"

#include <arpa/inet.h>

namespace kelmora::Curl {
namespace {

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    // The library allocated the text, so its own function must free it. A missing part leaves
    // null, which becomes an empty string.
    const std::unique_ptr<char, Releaser<curl_free>> owned(text);
    return text ? text : "";
}

} // namespace

void Initialise() {
    // A static local is initialised once, even when several threads arrive together. A failure is
    // kept as well, so later calls throw again.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

std::optional<Address> Address::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return Address{.IsSecure = PartOf(parsed.get(), CURLUPART_SCHEME) == "https",
                   .Host = ToLower(PartOf(parsed.get(), CURLUPART_HOST)),
                   .Port = PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
                   .Path = PartOf(parsed.get(), CURLUPART_PATH)};
}

bool Address::IsLoopback() const {
    in_addr number{};
    if (inet_pton(AF_INET, Host.c_str(), &number) == 1) {
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return Host == "localhost" || Host == "[::1]";
}

bool Address::IsIpAddress() const {
    in_addr number{};
    // An IPv6 host keeps its brackets, as in "[::1]".
    return inet_pton(AF_INET, Host.c_str(), &number) == 1 || Host.starts_with('[');
}

bool Address::IsSameOrigin(const Address& other) const {
    return IsSecure == other.IsSecure && Host == other.Host && Port == other.Port;
}

} // namespace kelmora::Curl
