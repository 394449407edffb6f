#pragma once

#include <boost/describe/enum.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace kelmora {

class CookieJar;

enum class HttpMethod { GET, POST, PUT, PATCH };
BOOST_DESCRIBE_ENUM(HttpMethod, GET, POST, PUT, PATCH)

/// The statuses that code tells apart.
namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int MultipleChoices = 300;
inline constexpr int NotModified = 304;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int RequestTimeout = 408;
inline constexpr int ExpectationFailed = 417;
inline constexpr int TooManyRequests = 429;
inline constexpr int InternalServerError = 500;
} // namespace HttpStatus

/// Far above what a sound server sends or needs: a request or an answer beyond them fails.
namespace HttpLimits {
/// The header lines of a request, or those of an answer, all together.
inline constexpr size_t MAX_HEADER_BYTES = 64 * 1024;
/// Room for the largest content bundle.
inline constexpr size_t MAX_BODY_BYTES = 256 * 1024 * 1024;
} // namespace HttpLimits

struct HttpHeader {
    std::string Name;
    std::string Value;
};

/// Why a request got no whole answer: an unreachable host, a broken connection, a time-out, a cancellation.
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The share of an answer that has arrived, from 0 to 1. Stays 0 until the end when the answer states no length.
using DownloadProgress = std::atomic<float>;

struct HttpRequest {
    HttpMethod Method = HttpMethod::GET;
    /// Absolute; "http" or "https".
    std::string Url;
    std::vector<HttpHeader> Headers;
    std::string Body;
    /// Without a jar, no cookie is sent or kept.
    std::shared_ptr<CookieJar> Cookies;
    std::stop_token Cancellation;
    /// Kept up to date when it is given.
    std::shared_ptr<DownloadProgress> Progress;
    /// A longer answer fails.
    size_t MaxBodyBytes = HttpLimits::MAX_BODY_BYTES;
};

struct HttpResponse {
    bool IsSuccess() const { return !Failure && Status >= HttpStatus::Ok && Status < HttpStatus::MultipleChoices; }
    /// The first value of that header, whatever its letter case.
    std::optional<std::string> FindHeader(std::string_view name) const;
    /// The body as UTF-8, converted from the charset that the answer states. Throws for an unknown one.
    std::string Text() const;
    /// Why it is no success: the failure's message, or the status with its reason phrase.
    std::string ErrorText() const;

    /// Set when no whole answer came. The status and the headers are then as far as they got, and there is no body.
    std::optional<HttpRequestError> Failure;
    /// 0 when no status line came.
    int Status = 0;
    std::string ReasonPhrase;
    /// In the order of the answer; a name may come more than once.
    std::vector<HttpHeader> Headers;
    std::string Body;
};

} // namespace kelmora
