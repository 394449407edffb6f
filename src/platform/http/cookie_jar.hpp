#pragma once

#include "engine/json/members.hpp"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace kelmora {

struct Cookie {
    bool operator==(const Cookie&) const = default;

    std::string Name;
    std::string Value;
    std::string Domain;
    bool IncludesSubdomains = false;
    std::string Path = "/";
    /// Unix seconds; 0 for a cookie of the session.
    int64_t Expires = 0;
    bool Secure = false;
    bool HttpOnly = false;
    KELMORA_MEMBERS(Cookie, Name, Value, Domain, IncludesSubdomains, Path, Expires, Secure, HttpOnly)
};

/// Gives a request its cookies and takes those of the answer, by the rules of RFC 6265. Safe from any thread.
class CookieJar {
public:
    /// Longer ones are ignored, and a request carries no more than `MAX_HEADER_BYTES` of them.
    static constexpr size_t MAX_COOKIE_BYTES = 4096;
    static constexpr size_t MAX_HEADER_BYTES = 8192;
    /// Beyond them, the oldest cookie of the domain goes, or the oldest of all; the standard asks for at least 50 a
    /// domain.
    static constexpr size_t MAX_COOKIES_PER_DOMAIN = 50;
    static constexpr size_t MAX_COOKIES = 200;

    /// Takes the place of the cookie of the same name, domain and path; an expired one only takes it away.
    void Add(const Cookie& cookie);
    /// Reads the value of a "Set-Cookie" header of the answer from that address. One that the standard ignores, such as
    /// one without a name, changes nothing.
    void Take(std::string_view setCookie, const std::string& url);

    /// Of every domain and path, unless expired.
    std::vector<Cookie> GetAllCookies() const;
    /// Those that a request to that address would carry, the longest path first.
    std::vector<Cookie> GetCookies(const std::string& url) const;
    /// The value of the "Cookie" header for a request to that address; empty without any.
    std::string HeaderFor(const std::string& url) const;

private:
    /// For a cookie that was just added to that domain.
    void MakeRoom(const std::string& domain);

    mutable std::mutex _mutex;
    /// Those that came first, first.
    std::vector<Cookie> _cookies;
};

} // namespace kelmora
