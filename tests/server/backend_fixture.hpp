#pragma once

#include "server/local_backend.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>

namespace kelmora::server {

/// A running backend with empty content, a clock that the test sets, and a plain HTTP client of its own.
class BackendFixture : public testing::Test {
protected:
    using Json = nlohmann::json;

    struct Answer {
        int Status = 0;
        std::string Body;
        std::string ContentType;
        std::string SetCookie;

        Json Parsed() const { return Json::parse(Body); }
    };

    static constexpr std::int64_t Monday = 1736121600; // 2025-01-06 00:00 UTC

    BackendFixture();
    ~BackendFixture() override;

    void Restart();
    void WriteContent(const std::string& name, const std::string& text) const;

    /// Sends `_clientMagic` and, when there is one, `_token`. The path is sent as it is.
    Answer Send(const std::string& method, const std::string& path, const std::string& body = "") const;
    /// The JSON of a request below "/api/ix/v1/" that must succeed.
    Json Ask(const std::string& method, const std::string& path, const Json& body = nullptr) const;
    /// Registers the device and takes its token; gives the profile.
    Json SignIn(const std::string& deviceId = "device-1");

    std::filesystem::path _folder;
    std::atomic<std::int64_t> _now = Monday;
    Settings _settings;
    std::unique_ptr<LocalBackend> _backend;
    std::string _clientMagic = "0a1b2c3d4";
    std::string _token;
};

} // namespace kelmora::server
