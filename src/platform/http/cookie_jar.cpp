/*
 * Keeps cookies in memory and picks those that belong to a request. `Take` lets `Parse` turn a
 * header into a cookie or refuse it, and passes the result to `Add`, which replaces, removes or
 * appends under the lock. On the way out, `HeaderFor` joins what `GetCookies` has filtered and
 * sorted from the copy made by `GetAllCookies`. The list stays in order of arrival, which
 * `MakeRoom` relies on to find the oldest.
 */
#include "platform/http/cookie_jar.hpp"

#include "engine/core/strings.hpp"
#include "platform/http/impl/curl_handles.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <span>

namespace kelmora {
namespace {

/// What an expiry in the past becomes, since 0 stands for the session.
constexpr int64_t LONG_AGO = 1;

// Cookies go by the system's clock, as the servers that set them do, and not by the engine's.
int64_t Now() {
    return std::time(nullptr);
}

bool HasExpired(const Cookie& cookie, int64_t now) {
    // A cookie still counts in the very second of its expiry: one that expires at 100 is gone at
    // 101.
    return cookie.Expires != 0 && cookie.Expires < now;
}

bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without the cast.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

/// One that fits in a header, and that no sound server would send longer.
bool IsFit(const Cookie& cookie) {
    return !cookie.Name.empty() && cookie.Name.size() + cookie.Value.size() <= CookieJar::MAX_COOKIE_BYTES &&
           !std::ranges::any_of(cookie.Name + cookie.Value, IsControl);
}

bool IsWithin(std::string_view path, std::string_view folder) {
    // The folder "/api" holds "/api" and "/api/user", but not "/apiary". The index is in range,
    // since a path that starts with the folder and differs from it is longer.
    return path == folder || (path.starts_with(folder) && (folder.ends_with('/') || path[folder.size()] == '/'));
}

/// A channel that a secure cookie may use.
bool IsSafeEnough(const Curl::Address& address) {
    return address.IsSecure || address.IsLoopback();
}

bool IsSentTo(const Cookie& cookie, const Curl::Address& address) {
    // The dot keeps the match to whole labels: "example.com" covers "a.example.com", but not
    // "badexample.com".
    const bool isSubdomain = cookie.IncludesSubdomains && address.Host.ends_with("." + cookie.Domain);
    return (address.Host == cookie.Domain || isSubdomain) && IsWithin(address.Path, cookie.Path) &&
           (!cookie.Secure || IsSafeEnough(address));
}

/// The folder of the request's path, where a cookie without a path of its own belongs.
std::string DefaultPath(std::string_view requestPath) {
    const size_t lastSlash = requestPath.rfind('/');
    // "/a/b" gives "/a", while "/a" and an empty path give "/".
    if (!requestPath.starts_with('/') || lastSlash == 0) {
        return "/";
    }
    return std::string(requestPath.substr(0, lastSlash));
}

/// Whether the host may set a cookie for that domain: its own, or one of its parents. Neither an address nor a name
/// without a dot has parents that cookies could be shared through.
bool MaySetFor(const Curl::Address& address, std::string_view domain) {
    if (address.Host == domain) {
        return true;
    }
    return !address.IsIpAddress() && domain.find('.') != std::string_view::npos &&
           address.Host.ends_with(fmt::format(".{}", domain));
}

/// The seconds of a "Max-Age": digits, perhaps after a minus.
std::optional<int64_t> ParseMaxAge(std::string_view text) {
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Only digits and a sign get this far, so a number that can't be parsed is taken as too large
    // and becomes the furthest value of its sign.
    return ParseNumber<int64_t>(text).value_or(text.starts_with('-') ? std::numeric_limits<int64_t>::min()
                                                                     : std::numeric_limits<int64_t>::max());
}

int64_t ExpiryAfter(int64_t seconds, int64_t now) {
    if (seconds <= 0) {
        return LONG_AGO;
    }
    // Compared by subtraction, since the sum itself could overflow. At 1000, an age of 60 gives
    // 1060.
    return seconds > std::numeric_limits<int64_t>::max() - now ? std::numeric_limits<int64_t>::max() : now + seconds;
}

/// None for one that the standard ignores.
std::optional<Cookie> Parse(std::string_view setCookie, const Curl::Address& address, int64_t now) {
    const std::vector<std::string_view> pieces = Split(setCookie, ';');
    const std::string_view pair = pieces.front();
    // Only the first "=" divides the pair, so "a=b=c" has the value "b=c".
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos || Trim(pair.substr(0, equals)).empty()) {
        return std::nullopt;
    }
    Cookie cookie{.Name = std::string(Trim(pair.substr(0, equals))),
                  .Value = std::string(Trim(pair.substr(equals + 1)))};

    std::optional<int64_t> expires;
    std::optional<int64_t> maxAge;
    std::string domain;
    std::string path;
    // When an attribute comes more than once, the last usable one counts; unknown ones are passed
    // over.
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
        const size_t separator = piece.find('=');
        const std::string_view name = Trim(piece.substr(0, separator));
        const std::string value(separator == std::string_view::npos ? "" : Trim(piece.substr(separator + 1)));
        if (EqualsIgnoringCase(name, "Expires")) {
            // -1 is the sign for a date that can't be read; the cookie then keeps any expiry found
            // before.
            if (const time_t date = curl_getdate(value.c_str(), nullptr); date != -1) {
                expires = date;
            }
        } else if (EqualsIgnoringCase(name, "Max-Age")) {
            if (const auto seconds = ParseMaxAge(value)) {
                maxAge = ExpiryAfter(*seconds, now);
            }
        } else if (EqualsIgnoringCase(name, "Domain") && !value.empty()) {
            // ".Example.com" becomes "example.com", which can be compared with the host as it is,
            // since that is in lower case too.
            domain = ToLower(std::string_view(value).substr(value.starts_with('.') ? 1 : 0));
        } else if (EqualsIgnoringCase(name, "Path")) {
            path = value;
        } else if (EqualsIgnoringCase(name, "Secure")) {
            cookie.Secure = true;
        } else if (EqualsIgnoringCase(name, "HttpOnly")) {
            cookie.HttpOnly = true;
        }
    }

    // "Max-Age" wins, wherever it stands.
    if (const auto expiry = maxAge ? maxAge : expires) {
        // A date of 1970 or before would come out as 0 or less, and 0 would turn a cookie meant to
        // be deleted into one of the session.
        cookie.Expires = std::max(*expiry, LONG_AGO);
    }
    if (domain.empty()) {
        cookie.Domain = address.Host;
    } else if (MaySetFor(address, domain)) {
        cookie.Domain = domain;
        cookie.IncludesSubdomains = true;
    } else {
        // A domain that the host may not set for costs the whole cookie, not just the attribute.
        return std::nullopt;
    }
    cookie.Path = path.starts_with('/') ? path : DefaultPath(address.Path);
    if (cookie.Secure && !IsSafeEnough(address)) {
        return std::nullopt;
    }
    return cookie;
}

} // namespace

void CookieJar::Add(const Cookie& cookie) {
    if (!IsFit(cookie)) {
        return;
    }
    const auto isSame = [&](const Cookie& other) {
        return other.Name == cookie.Name && other.Domain == cookie.Domain && other.Path == cookie.Path;
    };
    const std::scoped_lock lock(_mutex);
    const auto same = std::ranges::find_if(_cookies, isSame);
    if (HasExpired(cookie, Now())) {
        if (same != _cookies.end()) {
            _cookies.erase(same);
        }
    } else if (same != _cookies.end()) {
        *same = cookie;
    } else {
        // Only a new cookie makes the list longer. One that replaces another takes over its place,
        // and with it its age in the eyes of `MakeRoom`.
        _cookies.push_back(cookie);
        MakeRoom(cookie.Domain);
    }
}

void CookieJar::MakeRoom(const std::string& domain) {
    const auto isOfDomain = [&](const Cookie& cookie) { return cookie.Domain == domain; };
    // The caller holds the lock. One removal is enough, since each call follows a single new
    // cookie, and removing one of the domain brings the total back within bounds as well. The
    // first match is the oldest, never the one just added.
    if (std::ranges::count_if(_cookies, isOfDomain) > static_cast<std::ptrdiff_t>(MAX_COOKIES_PER_DOMAIN)) {
        _cookies.erase(std::ranges::find_if(_cookies, isOfDomain));
    } else if (_cookies.size() > MAX_COOKIES) {
        _cookies.erase(_cookies.begin());
    }
}

void CookieJar::Take(std::string_view setCookie, const std::string& url) {
    const auto address = Curl::Address::Parse(url);
    if (!address) {
        return;
    }
    if (const auto cookie = Parse(setCookie, *address, Now())) {
        Add(*cookie);
    }
}

std::vector<Cookie> CookieJar::GetAllCookies() const {
    std::vector<Cookie> cookies;
    {
        const std::scoped_lock lock(_mutex);
        cookies = _cookies;
    }
    // Only the copy is cleared, after the lock is released; an expired cookie stays in the jar
    // until it is replaced, removed or pushed out.
    std::erase_if(cookies, [now = Now()](const Cookie& cookie) { return HasExpired(cookie, now); });
    return cookies;
}

std::vector<Cookie> CookieJar::GetCookies(const std::string& url) const {
    const auto address = Curl::Address::Parse(url);
    std::vector<Cookie> cookies = GetAllCookies();
    std::erase_if(cookies, [&](const Cookie& cookie) { return !address || !IsSentTo(cookie, *address); });
    // Being stable, the sort leaves cookies with equally long paths in order of arrival.
    std::ranges::stable_sort(cookies, std::greater(), [](const Cookie& cookie) { return cookie.Path.size(); });
    return cookies;
}

std::string CookieJar::HeaderFor(const std::string& url) const {
    std::string header;
    for (const Cookie& cookie : GetCookies(url)) {
        const std::string pair = fmt::format("{}{}={}", header.empty() ? "" : "; ", cookie.Name, cookie.Value);
        // Stops at the first pair that doesn't fit, its "; " included, even if a shorter one
        // further on would.
        if (header.size() + pair.size() > MAX_HEADER_BYTES) {
            break;
        }
        header += pair;
    }
    return header;
}

} // namespace kelmora
