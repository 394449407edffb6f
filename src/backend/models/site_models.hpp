#pragma once

#include "engine/json/json.hpp"

/// Records that the backend knows and this client does not exchange yet.
namespace kelmora {

struct OverrideConfig {
    OverrideConfig(std::string apiBaseUrl, std::string vantoroUrl)
        : ApiBaseUrl(std::move(apiBaseUrl)), VantoroUrl(std::move(vantoroUrl)) {}

    std::string ApiBaseUrl;
    std::string VantoroUrl;
    KELMORA_MEMBERS(OverrideConfig, ApiBaseUrl, VantoroUrl)
};

struct IxLevelMetaData {
    /// ISO 8601, with its offset from UTC.
    std::optional<std::string> LastUpdated;
    int PublishedLevelCount = 0;
    int TestingLevelCount = 0;
    KELMORA_MEMBERS(IxLevelMetaData, LastUpdated, PublishedLevelCount, TestingLevelCount)
};

} // namespace kelmora
