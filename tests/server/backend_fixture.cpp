/*
 * Runs a LocalBackend in a temporary folder of its own and talks to it over HTTP. `_settings`
 * outlives each backend, so a test can change it and call Restart to go on with the same state
 * folder. Ask builds on Send, and SignIn uses Ask twice, to create the player and then to fill
 * `_token` for later requests.
 */
#include "tests/server/backend_fixture.hpp"

#include "server/impl/crypto.hpp"

#include <httplib.h>

#include <fstream>

namespace kelmora::server {

BackendFixture::BackendFixture() {
    std::string folder = std::filesystem::temp_directory_path() / "kelmora-backend-XXXXXX";
    // mkdtemp writes the final name over the six X's, so it needs a buffer that can be changed.
    _folder = mkdtemp(folder.data());
    _settings = {.StateFolder = _folder / "state",
                 .ContentFolder = _folder / "content",
                 .Keys = Keys{"01234567-89AB-CDEF-0123-456789ABCDEF", _clientMagic},
                 .Clock = [this] { return _now.load(); },
                 .Seed = 7};
    Restart();
}

BackendFixture::~BackendFixture() {
    // The backend goes first, since it works in this folder and its clock reads `_now`.
    _backend.reset();
    std::filesystem::remove_all(_folder);
}

void BackendFixture::Restart() {
    // Without this line the new backend would be built while the old one still had the state
    // folder in use.
    _backend.reset();
    _backend = std::make_unique<LocalBackend>(_settings);
}

void BackendFixture::WriteContent(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = _settings.ContentFolder / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the next request.
    std::ofstream(file, std::ios::binary) << text;
}

BackendFixture::Answer BackendFixture::Send(const std::string& method, const std::string& path,
                                            const std::string& body) const {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    request.set_header("x-vt-magic", _clientMagic);
    if (!_token.empty()) {
        request.set_header("Authorization", "Bearer " + _token);
    }
    httplib::Client client(_backend->SiteRoot());
    // Keeps escapes such as "%2e" in a path just as the test wrote them.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    const httplib::Result result = client.send(request);
    if (!result) {
        // A request without a response has status 0, which no test expects.
        return {};
    }
    return {result->status, result->body, result->get_header_value("Content-Type"),
            result->get_header_value("Set-Cookie")};
}

nlohmann::json BackendFixture::Ask(const std::string& method, const std::string& path, const Json& body) const {
    // Dumping a null body would send the word "null" instead of nothing.
    const Answer answer = Send(method, "/api/ix/v1/" + path, body.is_null() ? "" : body.dump());
    // A failure is recorded but doesn't end the test, so the line below still runs. A 204 passes,
    // a 304 doesn't.
    EXPECT_EQ(answer.Status / 100, 2) << method << ' ' << path << ": " << answer.Status << ' ' << answer.Body;
    return answer.Body.empty() ? Json() : answer.Parsed();
}

nlohmann::json BackendFixture::SignIn(const std::string& deviceId) {
    Json profile = Ask("POST", "users/" + deviceId + "/create");
    const std::string userId = profile["UserId"];
    const std::string time = "2025-01-06T00:00:00.0000000Z";
    const std::string signature = Sign(_settings.Keys->SigningKey, userId + time);
    _token = Ask("POST", "auth", {{"UserId", userId}, {"Timestamp", time}, {"Signature", signature}})["Token"];
    return profile;
}

} // namespace kelmora::server
