#include "platform/http/cookie_jar.hpp"

#include "engine/core/strings.hpp"
#include "platform/http/impl/curl_handles.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <mutex>

namespace kelmora {
namespace {

// The library trades cookies as lines of these fields, with tabs between them.
enum Field { DOMAIN_NAME, INCLUDES_SUBDOMAINS, PATH, SECURE, EXPIRES, NAME, VALUE, FIELD_COUNT };
constexpr std::string_view HTTP_ONLY_PREFIX = "#HttpOnly_";
constexpr std::string_view YES = "TRUE";
constexpr std::string_view NO = "FALSE";

std::string ToLine(const Cookie& cookie) {
    return fmt::format("{}{}\t{}\t{}\t{}\t{}\t{}\t{}", cookie.HttpOnly ? HTTP_ONLY_PREFIX : "", cookie.Domain,
                       cookie.IncludesSubdomains ? YES : NO, cookie.Path, cookie.Secure ? YES : NO, cookie.Expires,
                       cookie.Name, cookie.Value);
}

std::optional<Cookie> FromLine(std::string_view line) {
    const bool isHttpOnly = line.starts_with(HTTP_ONLY_PREFIX);
    const auto fields = Split(line.substr(isHttpOnly ? HTTP_ONLY_PREFIX.size() : 0), '\t');
    if (fields.size() != FIELD_COUNT) {
        return std::nullopt;
    }
    const std::string_view domain = fields[DOMAIN_NAME];
    return Cookie{.Name = std::string(fields[NAME]),
                  .Value = std::string(fields[VALUE]),
                  .Domain = ToLower(domain.substr(domain.starts_with('.') ? 1 : 0)),
                  .IncludesSubdomains = fields[INCLUDES_SUBDOMAINS] == YES,
                  .Path = std::string(fields[PATH]),
                  .Expires = ParseNumber<int64_t>(fields[EXPIRES]).value_or(0),
                  .Secure = fields[SECURE] == YES,
                  .HttpOnly = isHttpOnly};
}

// By the system's clock, as in the library, and not by the engine's.
bool HasExpired(const Cookie& cookie) {
    return cookie.Expires != 0 && cookie.Expires < std::time(nullptr);
}

bool IsWithin(std::string_view path, std::string_view folder) {
    return path == folder || (path.starts_with(folder) && (folder.ends_with('/') || path[folder.size()] == '/'));
}

bool IsSentTo(const Cookie& cookie, const Curl::Address& address) {
    const bool isSubdomain = cookie.IncludesSubdomains && address.Host.ends_with("." + cookie.Domain);
    const bool isSafeEnough = !cookie.Secure || address.IsSecure || address.IsLoopback();
    return (address.Host == cookie.Domain || isSubdomain) && IsWithin(address.Path, cookie.Path) && isSafeEnough;
}

} // namespace

struct CookieJar::Shared {
    static void Lock(CURL*, curl_lock_data, curl_lock_access, void* self) { static_cast<Shared*>(self)->Mutex.lock(); }
    static void Unlock(CURL*, curl_lock_data, void* self) { static_cast<Shared*>(self)->Mutex.unlock(); }

    std::recursive_mutex Mutex;
    Curl::Share Handle;
};

CookieJar::CookieJar() : _shared(std::make_unique<Shared>()) {
    Curl::Initialise();
    _shared->Handle.reset(curl_share_init());
    CURLSH* share = _shared->Handle.get();
    curl_share_setopt(share, CURLSHOPT_USERDATA, _shared.get());
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Shared::Lock);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Shared::Unlock);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

CookieJar::~CookieJar() = default;

void CookieJar::Add(const Cookie& cookie) {
    const Curl::Easy access(curl_easy_init());
    AttachTo(access.get());
    curl_easy_setopt(access.get(), CURLOPT_COOKIELIST, ToLine(cookie).c_str());
}

std::vector<Cookie> CookieJar::GetAllCookies() const {
    const Curl::Easy access(curl_easy_init());
    AttachTo(access.get());
    curl_slist* first = nullptr;
    curl_easy_getinfo(access.get(), CURLINFO_COOKIELIST, &first);
    const Curl::TextList lines(first);

    std::vector<Cookie> cookies;
    for (const curl_slist* line = first; line; line = line->next) {
        if (const auto cookie = FromLine(line->data); cookie && !HasExpired(*cookie)) {
            cookies.push_back(*cookie);
        }
    }
    return cookies;
}

std::vector<Cookie> CookieJar::GetCookies(const std::string& url) const {
    const auto address = Curl::Address::Parse(url);
    std::vector<Cookie> cookies = GetAllCookies();
    std::erase_if(cookies, [&](const Cookie& cookie) { return !address || !IsSentTo(cookie, *address); });
    std::ranges::stable_sort(cookies, std::greater(), [](const Cookie& cookie) { return cookie.Path.size(); });
    return cookies;
}

void CookieJar::AttachTo(void* transfer) const {
    curl_easy_setopt(transfer, CURLOPT_SHARE, _shared->Handle.get());
}

} // namespace kelmora
