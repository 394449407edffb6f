#pragma once

#include "engine/json/members.hpp"

#include <cstdint>
#include <memory>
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
    CookieJar();
    ~CookieJar();

    void Add(const Cookie& cookie);
    /// Of every domain and path, unless expired.
    std::vector<Cookie> GetAllCookies() const;
    /// Those that a request to that address would carry, the longest path first.
    std::vector<Cookie> GetCookies(const std::string& url) const;

    /// The transport's own: makes a transfer use this jar, which must outlive it.
    void AttachTo(void* transfer) const;

private:
    struct Shared;
    std::unique_ptr<Shared> _shared;
};

} // namespace kelmora
