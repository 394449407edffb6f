/*
 * Keeps the cookie jar as one JSON array in the app's persistent data folder. Saving replaces the
 * whole file under a lock, and loading fills a new jar from it. Changes to a jar reach the disk
 * only through SaveContainer.
 */
#include "backend/api/impl/cookie_store.hpp"

#include "engine/files/files.hpp"
#include "engine/json/json.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

std::filesystem::path CookieStore::Path() {
    return Files::PersistentDataFolder() / "cookies";
}

// Removes only the file, which need not exist; jars already loaded keep their cookies.
void CookieStore::ClearAllCookies() {
    std::filesystem::remove(Path());
}

void CookieStore::SaveContainer(const CookieJar& cookieContainer) {
    const std::scoped_lock lock(_saving);
    // Also when the last cookie went, or it would come back with the next start.
    Files::Replace(Path(), Json::Write(cookieContainer.GetAllCookies()), Files::Access::OwnerOnly);
}

std::shared_ptr<CookieJar> CookieStore::LoadContainer() {
    const auto jar = std::make_shared<CookieJar>();
    try {
        // A missing file reads as an empty array. The text is parsed as a whole before the first
        // Add, so malformed JSON adds nothing.
        for (const Cookie& cookie : Json::Read<std::vector<Cookie>>(Files::ReadText(Path()).value_or("[]"))) {
            jar->Add(cookie);
        }
    } catch (const std::exception& error) {
        Logger().Error("#Networking# Failed to load cookies.", error);
    }
    return jar;
}

} // namespace kelmora
