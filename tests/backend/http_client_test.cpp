/*
 * Tests HttpClient over the real transport: the headers it sends, how it turns failures into
 * status codes, and the cookies it keeps on disk. The scripted server gives plain HTTP answers,
 * including ones that break off or stall, and SelfSignedServer answers over HTTPS. The client's
 * error handler collects codes in ErrorCodes. Calling NewClient again plays a restart, since the
 * cookie file stays, while the NetworkService is shared by all clients of a test.
 */
#include "backend/api/impl/http_client.hpp"
#include "backend/api/impl/network_service.hpp"
#include "engine/files/files.hpp"
#include "tests/backend/client_test.hpp"

#include <httplib.h>
#include <openssl/pem.h>

namespace kelmora {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Answers over HTTPS with a certificate that it signed itself.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const std::filesystem::path& certificateFile) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // Valid from an hour ago until an hour from now, so that its dates are never the reason
        // for a refusal.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Issuer and subject are the same and the certificate is signed with its own key, so a
        // client accepts it only if it trusts this very certificate.
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, key);
        X509_sign(certificate, key, EVP_sha256());
        // Written out so that a test can name the file as trusted.
        FILE* file = fopen(certificateFile.c_str(), "w");
        PEM_write_X509(file, certificate);
        fclose(file);

        // The server's TLS context holds its own references, so both objects can be released right
        // after.
        _server.emplace(certificate, key);
        X509_free(certificate);
        EVP_PKEY_free(key);
        // One request for each connection, so that no idle connection keeps the server busy when
        // it is stopped.
        _server->set_keep_alive_max_count(1).Get(".*", [](const auto&, auto& response) { response.status = 200; });
        // Binding happens before the thread starts, so Port is known once the constructor returns.
        Port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server->listen_after_bind(); });
    }

    // Stopping makes the listening call return, without which the thread could not be joined.
    ~SelfSignedServer() { _server->stop(); }

    int Port = 0;

private:
    std::optional<httplib::SSLServer> _server;
    // Declared after the server and so destroyed first: the thread is joined before the server
    // that it uses goes away.
    std::jthread _thread;
};

class HttpClientTest : public ClientTest {
protected:
    HttpClientTest() { NewClient(); }

    // Provides a new transport with these settings before the client is made. Network is not
    // replaced, so its state carries over.
    void NewClient(HttpTransportSettings settings = {}) {
        ProvideDevice(std::move(settings));
        Client = std::make_shared<HttpClient>(Url, "client-header", Network);
        Client->SetError([this](const HttpClientError& error) { ErrorCodes.push_back(error.Code); });
    }

    IxResponse<> Get(const std::string& url) { return Await(Client->SendRequest(HttpMethod::GET, url)); }

    // Empties ErrorCodes and the log as it checks them, so that a test can call it several times
    // and still expect exactly one of each.
    void ExpectTransportFailure(const IxResponse<>& response) {
        EXPECT_FALSE(response.Success);
        EXPECT_EQ(response.StatusCode, 417);
        EXPECT_EQ(response.ErrorMessage, "Expectation Failed");
        EXPECT_THAT(std::exchange(ErrorCodes, {}), ElementsAre(417));
        EXPECT_EQ(Logged.Count("HttpClient.SendRequestInternal failed"), 1);
        // A transport failure marks the network as offline but does not count as a failed request.
        // Error answers from a server do count.
        EXPECT_EQ(Network->FailedRequestCount(), 0);
        EXPECT_FALSE(Network->IsOnline());
        Logged.Clear();
    }

    const std::string Url = Server.SiteRoot() + "/api";
    const std::shared_ptr<NetworkService> Network = std::make_shared<NetworkService>();
    std::shared_ptr<HttpClient> Client;
    std::vector<int> ErrorCodes;
};

TEST_F(HttpClientTest, SendsItsHeaders) {
    Await(Client->SendRequest(HttpMethod::POST, Url));
    EXPECT_THAT(Server.LastRequest().Headers,
                IsSupersetOf({"x-vt-magic: 0a1b2c3d4", "x-client: client-header", "Content-Length: 0"}));
    EXPECT_THAT(Server.LastRequest().Headers, Not(Contains(AnyOf(StartsWith("Content-Type"), StartsWith("Auth")))));

    Client->SetAuthenticated("first");
    EXPECT_TRUE(Client->IsAuthenticated());
    // A blank token ends the authenticated state but does not replace the header: the next request
    // still carries the first token.
    Client->SetAuthenticated(" ");
    EXPECT_FALSE(Client->IsAuthenticated());
    Await(Client->SendRequest(HttpMethod::PATCH, Url, "{}"));
    EXPECT_EQ(Server.LastRequest().Line, "PATCH /api");
    EXPECT_THAT(Server.LastRequest().Headers,
                IsSupersetOf({"Authorization: Bearer first", "Content-Type: application/json; charset=utf-8"}));

    Await(Client->GetBytes(Url));
    EXPECT_THAT(Server.LastRequest().Headers, IsSupersetOf({"x-vt-magic: 0a1b2c3d4", "Authorization: Bearer first"}));
    // Downloads of bytes carry the magic and the token but no client header.
    EXPECT_THAT(Server.LastRequest().Headers, Not(Contains(StartsWith("x-client"))));
}

TEST_F(HttpClientTest, ARefusedOrResetConnectionIs417) {
    ExpectTransportFailure(Get(ScriptedServer::DeadSiteRoot()));

    // Promises 100 bytes and sends five before the reset. The 200 has arrived by then, and the
    // request must fail all the same.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"Tok", ScriptedServer::Ending::Reset);
    ExpectTransportFailure(Get(Url));

    const auto bytes = Await(Client->GetBytes(ScriptedServer::DeadSiteRoot()));
    EXPECT_FALSE(bytes.Success);
    EXPECT_TRUE(bytes.IsUnanswered());
    // The wording is not fixed, so the test asks only that there is some.
    EXPECT_NE(bytes.ErrorMessage, "");
    EXPECT_THAT(ErrorCodes, ElementsAre(417));
    EXPECT_TRUE(Logged.Has("Failed to get bytes for http://127.0.0.1:1 failed with code 200 and headers: "));
}

TEST_F(HttpClientTest, AStalledAnswerIs417AndHoldsUpNoFrame) {
    // The headers and one byte of 100 arrive, then nothing more.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{", ScriptedServer::Ending::Stall);
    NewClient({.StallTimeout = 1500ms});
    const auto request = Client->SendRequest(HttpMethod::GET, Url);
    Server.WaitForRequests(1);
    // Steps the engine without awaiting. The hundred frames must pass in less real time than the
    // 1.5 seconds of the stall timeout, because the request has to be still running after them.
    for (int frame = 0; frame < 100; ++frame) {
        Engine::Current().Step(FRAME_SECONDS);
    }
    EXPECT_TRUE(request.IsRunning());
    ExpectTransportFailure(Await(request));
}

TEST_F(HttpClientTest, AnUntrustedCertificateIs417) {
    const auto certificate = Home.Path() / "certificate.pem";
    const SelfSignedServer server(certificate);
    // The name must be localhost, as in the certificate.
    const std::string url = fmt::format("https://localhost:{}/", server.Port);
    ExpectTransportFailure(Get(url));

    NewClient({.TrustedCertificates = certificate});
    // It is made out to another name.
    ExpectTransportFailure(Get(fmt::format("https://127.0.0.1:{}/", server.Port)));
    // With trust and name both right the request succeeds, so the failures above came from the
    // certificate and not from the server.
    EXPECT_TRUE(Get(url).Success);
}

TEST_F(HttpClientTest, OnlyASuccessIsReadAndOnlyFrom400OnIsAnError) {
    // Asks for parsed numbers, so that reading a body that is no JSON would throw.
    const auto getNumbers = [&] {
        return Await(Client->SendRequest<std::optional<std::vector<int>>>(HttpMethod::GET, Url));
    };

    // No success, but below 400, so the handler is not called.
    Server.Answer("304 Not Modified");
    EXPECT_FALSE(getNumbers().Success);
    EXPECT_THAT(ErrorCodes, IsEmpty());

    // The body would throw if it were read, which shows that a failed answer is not parsed. The
    // repeated Vary headers are joined as "a;b" in the log.
    Server.Answer("404 Gone Fishing", "no JSON", "Vary: a\r\nVary: b\r\n");
    const auto missing = getNumbers();
    EXPECT_EQ(missing.ErrorMessage, "Gone Fishing");
    EXPECT_THAT(ErrorCodes, ElementsAre(404));
    EXPECT_TRUE(Logged.Has("Request GET '" + Url + "' failed with code 404 and headers: Vary: a;b, Content-Length"));
    // The 304 counts here as well as the 404, although only the 404 reached the handler.
    EXPECT_EQ(Network->FailedRequestCount(), 2);

    Server.Answer("204 No Content");
    EXPECT_TRUE(getNumbers().Success);
    EXPECT_TRUE(Network->IsOnline());

    Server.Answer("200 OK", " no JSON ");
    EXPECT_THROW(getNumbers(), JsonError);
    // Asked for as a string, the same body comes back as it is, blanks included.
    EXPECT_EQ(Await(Client->SendRequest<std::string>(HttpMethod::GET, Url)).Data, " no JSON ");
}

TEST_F(HttpClientTest, CookiesAreSavedPrivatelyBeforeTheAnswerAndNoSecretIsLogged) {
    Client->SetAuthenticated("secret-token");
    // Cookies are kept even from an answer that is an error. The second one belongs to /x only.
    Server.Answer("500 Broken", "",
                  "set-cookie: DeviceToken=secret-device; Path=/; HttpOnly\r\nSet-Cookie: b=secret-b; Path=/x\r\n");
    Get(Url);
    EXPECT_EQ(Client->DeviceToken(), "secret-device");
    using std::filesystem::perms;
    // Nobody but the owner of the file may read or write it.
    EXPECT_EQ(status(Home.Path() / "data/cookies").permissions(), perms::owner_read | perms::owner_write);

    NewClient();
    EXPECT_EQ(Client->DeviceToken(), "secret-device");
    Server.Answer("200 OK", "", "Set-Cookie: DeviceToken=secret-next; Path=/\r\n");
    Get(Server.SiteRoot() + "/x");
    EXPECT_EQ(Client->DeviceToken(), "secret-next");
    // This request went to /x, so both cookies are sent, the one with the longer path first. It
    // still carries the old device token, because the new one came only with its answer.
    EXPECT_THAT(Server.LastRequest().Headers, Contains("Cookie: b=secret-b; DeviceToken=secret-device"));

    // Stands for a file cut off in the middle of writing. The client then starts without cookies
    // instead of failing.
    Files::Replace(CookieStore::Path(), R"([{"Value":"secret-torn)");
    NewClient();
    EXPECT_EQ(Client->DeviceToken(), "");

    EXPECT_TRUE(Logged.Has("Set-Cookie: ***"));
    // Every token and cookie value in this test contains "secret", so this one check covers them
    // all.
    EXPECT_FALSE(Logged.Has("secret"));
    EXPECT_FALSE(Logged.Has(App.ClientMagic));
}

TEST_F(HttpClientTest, ACookieThatTheBackendTakesAwayStaysAwayAfterARestart) {
    Server.Answer("200 OK", "", "Set-Cookie: devicetoken=a; Path=/\r\n");
    Get(Url);
    // An expiry date in the past is how a server deletes a cookie.
    Server.Answer("200 OK", "", "Set-Cookie: devicetoken=; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT\r\n");
    Get(Url);
    EXPECT_EQ(Client->DeviceToken(), "");

    // The removal must have been saved too, or the new client would read the old cookie from disk.
    NewClient();
    EXPECT_EQ(Client->DeviceToken(), "");
    Server.Answer("200 OK");
    Get(Url);
    EXPECT_THAT(Server.LastRequest().Headers, Not(Contains(StartsWith("Cookie"))));
}

TEST_F(HttpClientTest, AFailedCookieSaveLeavesTheAnswerAsItIs) {
    // A folder that is not empty at the cookie file's path cannot be replaced by a file, so the
    // save has to fail.
    std::filesystem::create_directories(CookieStore::Path() / "in the way");
    Server.Answer("200 OK", "", "Set-Cookie: devicetoken=a; Path=/\r\n");
    EXPECT_TRUE(Get(Url).Success);
    EXPECT_TRUE(Logged.Has("Failed to save cookies."));
}

} // namespace
} // namespace kelmora
