#pragma once

#include "server/impl/call.hpp"

/// What is served from the content folder, the same for every player. Files are read anew for each request.
namespace kelmora::server::content {

Response AreaRegistry(const Call& call);
Response Areas(const Call& call);
Response Area(const Call& call);
Response AndroidManifest(const Call& call);
Response IosManifest(const Call& call);
Response Products(const Call& call);
Response Picture(const Call& call);
Response Bundle(const Call& call);

} // namespace kelmora::server::content
