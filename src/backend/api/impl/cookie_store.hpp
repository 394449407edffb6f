#pragma once

#include "platform/http/cookie_jar.hpp"

#include <filesystem>
#include <mutex>

namespace kelmora {

class ICookieStore {
public:
    virtual ~ICookieStore() = default;

    /// Writes the whole jar. Waits for the disk, so call it from a worker. Throws when it fails.
    virtual void SaveContainer(const CookieJar& cookieContainer) = 0;
    /// An empty jar when there is no file, and also, with a logged error, when it can't be read.
    virtual std::shared_ptr<CookieJar> LoadContainer() = 0;
};

/// Keeps the cookies, those of the session too, in a file that only its owner may read.
class CookieStore final : public ICookieStore {
public:
    static std::filesystem::path Path();
    static void ClearAllCookies();

    void SaveContainer(const CookieJar& cookieContainer) override;
    std::shared_ptr<CookieJar> LoadContainer() override;

private:
    /// Held from the look into the jar until the file is in place, so that an older state never wins.
    std::mutex _saving;
};

} // namespace kelmora
