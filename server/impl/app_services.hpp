#pragma once

#include "server/impl/call.hpp"

/// The small requests of the app around the game.
namespace kelmora::server::app_services {

Response Ping(const Call& call);
Response CheckVersion(const Call& call);
Response Experiments(const Call& call);
Response SaveAnalytics(const Call& call);

// There is no app store to ask on loopback: a purchase that comes with its receipt is accepted.
Response VerifyGooglePurchase(const Call& call);
Response VerifyApplePurchase(const Call& call);

} // namespace kelmora::server::app_services
