/*
 * Picks the store's name and the address of its page by device platform, with one helper for both.
 */
#include "ui/common_popups/force_update_popup_context.hpp"

#include "engine/assets/asset_library.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

namespace kelmora {

namespace {

struct StorePages final : Asset {
    std::string Ios;
    std::string Android;
    std::string Fallback;
    KELMORA_MEMBERS(StorePages, Ios, Android, Fallback)
};

// The caller prepares all three strings, and every device other than iOS and Android gets `other`.
std::string ByPlatform(std::string ios, std::string android, std::string other) {
    switch (Platform::Get<AppInfo>()->Device) {
    case DevicePlatform::Ios: return ios;
    case DevicePlatform::Android: return android;
    default: return other;
    }
}

} // namespace

std::string ForceUpdatePopupContext::Subtitle() const {
    // On Android this reads "Update the app in the Google Play Store to continue".
    return "Update the app in the " + ByPlatform("AppStore", "Google Play Store", "store") + " to continue";
}

std::string ForceUpdatePopupContext::StoreUrl() const {
    // Looked up on each call, so the context itself holds no addresses.
    const auto pages = Resources().Get<StorePages>("settings/store_pages");
    return ByPlatform(pages->Ios, pages->Android, pages->Fallback);
}

} // namespace kelmora
