/*
 * Sends requests through CurlHttpTransport to a scripted server on this machine, then tests
 * charset conversion and the CookieJar without any network. A transport test first scripts the
 * answer and what becomes of the connection after it (closed, kept or stalled), then sends and
 * awaits the task. The response shows what the caller gets, while the server's own list of
 * requests shows how often something was really sent, so many tests check both. A script stays in
 * force until the next one replaces it, which is why the order of the Answer calls matters.
 */
#include "engine/core/enum_name.hpp"
#include "engine/tasks/main_thread.hpp"
#include "engine/tasks/worker.hpp"
#include "platform/http/cookie_jar.hpp"
#include "platform/http/curl_http_transport.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/scripted_server.hpp"

namespace kelmora {
namespace {

using namespace testing;

// The stated length matches the two bytes of "ok", so the client knows where the answer ends
// without the connection closing, and can use that connection again.
constexpr std::string_view KEPT_ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

class HttpTransportTest : public EngineTest {
protected:
    ScriptedServer Server;
    // Optional so that a test can end the transport early with reset(). It is declared after
    // Server and so destroyed before it: the server outlives the requests made to it.
    std::optional<CurlHttpTransport> Transport{std::in_place};
};

TEST_F(HttpTransportTest, ReportsProgressAndStopsWhenCancelled) {
    // Two of the eight promised bytes arrive and then nothing more, so progress stands at 2 / 8 =
    // 0.25 until the cancellation.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab", ScriptedServer::Ending::Stall);
    const auto progress = std::make_shared<DownloadProgress>();
    std::stop_source cancellation;
    const auto download =
        Transport->Send({.Url = Server.SiteRoot(), .Cancellation = cancellation.get_token(), .Progress = progress});
    // The second condition ends the wait if the download finishes or fails early; the test then
    // fails below instead of spinning forever.
    while (*progress == 0 && PendingWork::Exists()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(progress->load(), 0.25f);

    cancellation.request_stop();
    const HttpResponse response = Await(download);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(response.ErrorText(), "The request was cancelled.");
    // The two bytes that did arrive are not handed on with a failure.
    EXPECT_EQ(response.Body, "");
}

TEST_F(HttpTransportTest, ABurstIsAnsweredWholeAndLoopbackIgnoresTheProxy) {
    // The length is given because a string built from the bare literal would end at the zero byte.
    // The body must come through with all three bytes.
    Server.Answer("200 Fine", std::string("a\0b", 3));
    // curl reads its proxy from this variable. Nothing answers at the address, so a request that
    // heeded it would fail.
    setenv("all_proxy", ScriptedServer::DeadSiteRoot().c_str(), 1);
    std::vector<Task<HttpResponse>> requests;
    for (int i = 0; i < 40; ++i) {
        requests.push_back(Transport->Send({.Url = Server.SiteRoot()}));
    }
    const auto responses = Await(WhenAll(requests));
    // The variable belongs to the whole process, so it has to go before other tests run.
    unsetenv("all_proxy");
    EXPECT_THAT(responses, Each(AllOf(Field(&HttpResponse::Body, std::string("a\0b", 3)),
                                      Field(&HttpResponse::ReasonPhrase, "Fine"))));
}

// A request carries the client's headers and the bearer token, which are for the backend alone.
TEST_F(HttpTransportTest, FollowsARedirectOnlyForGetAndOnlyToTheSameServer) {
    // Keeps the colon, so that it can be put straight behind another host name below.
    const std::string port = Server.SiteRoot().substr(Server.SiteRoot().rfind(':'));
    ScriptedServer other;
    other.Answer("200 OK", "moved");
    // Answers this one request line, whatever redirectTo later scripts for the others; without it
    // the redirect to /new would lead to itself.
    Server.AnswerRawTo("GET /new", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nmoved", ScriptedServer::Ending::Close);
    const auto redirectTo = [&](const std::string& location) {
        Server.Answer("302 Found", "", "Location: " + location + "\r\n");
    };
    const HttpRequest get{.Url = Server.SiteRoot() + "/old", .Headers = {{"Authorization", "Bearer t"}}};

    redirectTo("/new");
    HttpResponse response = Await(Transport->Send(get));
    EXPECT_EQ(response.Body, "moved");
    // The response holds the headers of the last answer only, not those of the redirect before it.
    EXPECT_FALSE(response.FindHeader("location"));
    EXPECT_EQ(Server.LastRequest().Line, "GET /new");
    EXPECT_THAT(Server.LastRequest().Headers, Contains("Authorization: Bearer t"));

    // Neither counts as the same server: the first has another port, the second has the right port
    // under another host name.
    for (const std::string& elsewhere : {other.SiteRoot() + "/new", "http://localhost" + port + "/new"}) {
        redirectTo(elsewhere);
        const size_t before = Server.Requests().size();
        response = Await(Transport->Send(get));
        EXPECT_EQ(response.Status, 302) << elsewhere;
        EXPECT_EQ(response.FindHeader("Location"), elsewhere);
        // A followed redirect to localhost would arrive at this same server, so only the count can
        // show that it was not followed.
        EXPECT_EQ(Server.Requests().size(), before + 1) << elsewhere;
    }
    EXPECT_THAT(other.Requests(), IsEmpty());

    // The same redirect that the GET followed above is handed back to a POST as it is.
    redirectTo("/new");
    EXPECT_EQ(Await(Transport->Send({.Method = HttpMethod::POST, .Url = Server.SiteRoot()})).Status, 302);
}

// A server that takes a request on a pooled connection and closes it unanswered may have acted on it: a request that
// may change something must not be sent again, neither on another pooled connection nor on a new one, and a GET goes
// once more, on a new one. A connection that was closed while it lay idle is another matter: it is left, and the
// request goes out once on a new one.
TEST_F(HttpTransportTest, SendsARequestOnceWhenItsConnectionClosesUnansweredAndAGetOnceMore) {
    // More than one, so that a wrongly repeated request would find another pooled connection to go
    // out on.
    constexpr int POOLED = 4;
    // The server answers and then closes, so the connection is already dead when the POST comes.
    // The POST must still succeed, and arrive once: two requests in all.
    Server.AnswerRaw(std::string(KEPT_ANSWER), ScriptedServer::Ending::Close);
    EXPECT_EQ(Await(Transport->Send({.Url = Server.SiteRoot()})).Body, "ok");
    EXPECT_EQ(Await(Transport->Send({.Method = HttpMethod::POST, .Url = Server.SiteRoot()})).Body, "ok");
    EXPECT_EQ(Server.Requests().size(), 2);

    // The number is how often the request must reach the server: the GET twice, the others once.
    for (const auto [method, sent] : {std::pair{HttpMethod::GET, 2}, {HttpMethod::POST, 1}, {HttpMethod::PUT, 1}}) {
        Server.AnswerRaw(std::string(KEPT_ANSWER), ScriptedServer::Ending::KeepAlive);
        // All are sent before any is awaited, so that they overlap and need connections of their
        // own, which then stay in the pool.
        std::vector<Task<HttpResponse>> warmUp;
        for (int i = 0; i < POOLED; ++i) {
            warmUp.push_back(Transport->Send({.Url = Server.SiteRoot()}));
        }
        EXPECT_THAT(Await(WhenAll(warmUp)), Each(Field(&HttpResponse::Body, "ok")));
        const size_t before = Server.Requests().size();

        // The request is taken and the connection closed without a byte of answer. A repeated GET
        // meets the same end, so it fails as well.
        Server.AnswerRaw("", ScriptedServer::Ending::Close);
        const HttpResponse response =
            Await(Transport->Send({.Method = method, .Url = Server.SiteRoot() + "/once", .Body = "{}"}));
        EXPECT_TRUE(response.Failure) << EnumName(method);
        EXPECT_EQ(Server.Requests().size(), before + sent) << EnumName(method);
    }
}

// As a server does that ends its wait on an idle connection just as the next request leaves on it.
TEST_F(HttpTransportTest, AGetOnAConnectionClosedAsItLeftIsSentAgainAndAnythingElseFails) {
    // Each answer leaves the connection open, and it is closed when the next request comes in on
    // it. A new connection is answered normally, which is why the repeated GET succeeds here.
    Server.AnswerRaw(std::string(KEPT_ANSWER), ScriptedServer::Ending::CloseAtNext);
    for (const auto [method, sent] :
         {std::pair{HttpMethod::GET, 2}, {HttpMethod::POST, 1}, {HttpMethod::PUT, 1}, {HttpMethod::PATCH, 1}}) {
        // Leaves one answered connection in the pool.
        EXPECT_EQ(Await(Transport->Send({.Url = Server.SiteRoot()})).Body, "ok");
        // Counted only now because from the second round on the GET above can itself meet a
        // closing connection and go out twice.
        const size_t before = Server.Requests().size();
        const HttpResponse response =
            Await(Transport->Send({.Method = method, .Url = Server.SiteRoot() + "/next", .Body = "{}"}));
        EXPECT_EQ(response.IsSuccess(), method == HttpMethod::GET) << EnumName(method) << " " << response.ErrorText();
        EXPECT_EQ(Server.Requests().size(), before + sent) << EnumName(method);
        EXPECT_THAT(Server.Requests().back().Line, StartsWith(EnumName(method) + " /next"));
    }
}

TEST_F(HttpTransportTest, RefusesWhatIsNoWebRequest) {
    // A scheme other than the web's, a text that is no address, and a header value whose line
    // break would begin a header of its own.
    const HttpRequest requests[] = {{.Url = "file:///etc/passwd"},
                                    {.Url = "no address"},
                                    {.Url = Server.SiteRoot(), .Headers = {{"Authorization", "a\r\nX-Evil: 1"}}}};
    for (const HttpRequest& request : requests) {
        EXPECT_TRUE(Await(Transport->Send(request)).Failure) << request.Url;
    }
    // The third request has a good address, so the empty list shows that it was refused before
    // anything was sent.
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(HttpTransportTest, RefusesHeadersAndBodiesBeyondTheirLimits) {
    // The value alone fills the limit, so together with the header's name it is over.
    const std::string tooLong(HttpLimits::MAX_HEADER_BYTES, 'a');
    EXPECT_EQ(Await(Transport->Send({.Url = Server.SiteRoot(), .Headers = {{"Authorization", tooLong}}})).ErrorText(),
              "The headers are longer than 65536 bytes.");
    EXPECT_THAT(Server.Requests(), IsEmpty());

    // Each line is short enough for the library. The cookies of a refused answer are not kept.
    std::string headers;
    // A line has 1017 bytes, or 1018 once the number has two digits. 64 lines make 65142 bytes and
    // the 65th brings them to 66160, past 65536.
    for (int i = 0; headers.size() <= HttpLimits::MAX_HEADER_BYTES; ++i) {
        headers += fmt::format("Set-Cookie: c{}={}\r\n", i, std::string(1000, 'h'));
    }
    const std::string body(1000, 'b');
    Server.Answer("200 OK", body, headers);
    const auto jar = std::make_shared<CookieJar>();
    EXPECT_EQ(Await(Transport->Send({.Url = Server.SiteRoot(), .Cookies = jar})).ErrorText(),
              "The answer's headers are longer than 65536 bytes.");
    EXPECT_THAT(jar->GetAllCookies(), IsEmpty());

    Server.Answer("200 OK", body);
    EXPECT_EQ(Await(Transport->Send({.Url = Server.SiteRoot(), .MaxBodyBytes = body.size()})).Body, body);
    // Also without a length that gives it away.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\n\r\n" + body, ScriptedServer::Ending::Stall);
    // The answer states no length and never ends, so the limit has to work on the bytes as they
    // arrive: the thousandth is one too many for 999.
    const HttpResponse cut = Await(Transport->Send({.Url = Server.SiteRoot(), .MaxBodyBytes = body.size() - 1}));
    EXPECT_EQ(cut.ErrorText(), "The answer is longer than 999 bytes.");
    EXPECT_EQ(cut.Body, "");
}

// The next request to the same folder tells what the jar made of each header.
TEST_F(HttpTransportTest, TakesTheCookiesOfAnswersAsTheStandardSays) {
    const auto jar = std::make_shared<CookieJar>();
    // Each step is a Set-Cookie value and the Cookie header expected after it. The jar is kept
    // from step to step, so the order counts. The escape in "bad" takes the b as a digit and gives
    // one control character, 0x1B. "near" has no path and gets /api from the request, and the
    // longer path is sent first. The domain of "wide" is not the server's, and "long" passes the
    // limit with its value and name together.
    const std::pair<std::string, std::string> steps[] = {
        {"token=a; Path=/", "token=a"},
        // Without a name, whatever follows.
        {"=b; Path=/", "token=a"},
        {"; Path=/; Secure", "token=a"},
        {"c; Path=/", "token=a"},
        {"bad=a\x01b; Path=/", "token=a"},
        // Of the request's folder.
        {"near=d", "near=d; token=a"},
        {"token=x; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT", "near=d"},
        {"near=; Max-Age=0", ""},
        {"wide=e; Domain=example.com; Path=/", ""},
        {"long=" + std::string(CookieJar::MAX_COOKIE_BYTES, 'f'), ""},
    };
    for (const auto& [setCookie, sent] : steps) {
        Server.Answer("200 OK", "", "Set-Cookie: " + setCookie + "\r\n");
        Await(Transport->Send({.Url = Server.SiteRoot() + "/api/set", .Cookies = jar}));
        // This answer carries the same Set-Cookie again, but the request's own Cookie header was
        // made before it came.
        Await(Transport->Send({.Url = Server.SiteRoot() + "/api/get", .Cookies = jar}));
        const auto headers = Server.LastRequest().Headers;
        const auto cookie =
            std::ranges::find_if(headers, [](const std::string& h) { return h.starts_with("Cookie: "); });
        // No Cookie header at all counts as "". Otherwise the eight characters of "Cookie: " are
        // cut off.
        EXPECT_EQ(cookie == headers.end() ? "" : cookie->substr(8), sent) << setCookie;
    }
}

TEST_F(HttpTransportTest, ItsEndFailsWhatIsUnderWay) {
    Server.AnswerRaw("", ScriptedServer::Ending::Stall);
    const auto request = Transport->Send({.Url = Server.SiteRoot()});
    // Makes sure that the request has reached the server, so that the transport ends in the middle
    // of it and not before.
    Server.WaitForRequests(1);
    Transport.reset();
    EXPECT_FALSE(PendingWork::Exists());
    // The task outlives its transport and must still finish, with a failure, or whoever awaits it
    // would wait forever.
    EXPECT_TRUE(Await(request).Failure);
}

// The job is held up for as long as the request stalls, ten seconds, but a stepped clock waits for it no longer than
// for the request.
TEST_F(HttpTransportTest, AJobThatAwaitsAStalledRequestHoldsASteppedClockOnlyAsTheRequestDoes) {
    constexpr std::chrono::milliseconds PATIENCE{50};
    Server.AnswerRaw("", ScriptedServer::Ending::Stall);
    std::stop_source cancellation;
    const auto job = Worker::Run([this, token = cancellation.get_token()] {
        return Transport->SendAndWait({.Url = Server.SiteRoot(), .Cancellation = token});
    });
    Server.WaitForRequests(1);
    const auto start = std::chrono::steady_clock::now();
    PendingWork::WaitForAll(PATIENCE);
    // Far above the patience of 50 ms, to allow for a slow machine, and well below the ten seconds
    // of the stall.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The job is still blocked in SendAndWait here, yet it doesn't count as pending.
    EXPECT_FALSE(PendingWork::Exists(PendingWork::Kind::Job));

    // Frees the worker at once; otherwise the await would last as long as the stall.
    cancellation.request_stop();
    EXPECT_TRUE(Await(job).Failure);
}

TEST(HttpResponseTest, ConvertsTheStatedCharset) {
    // The header name is in lower case, the parameter in mixed case and its value in quotes, and
    // all of it must be understood. Byte F6 is ö in ISO-8859-1.
    const HttpResponse latin{.Headers = {{"content-type", "text/plain; Charset=\"ISO-8859-1\""}}, .Body = "Malm\xF6"};
    EXPECT_EQ(latin.Text(), "Malmö");
    EXPECT_EQ(HttpResponse{.Body = "Malmö"}.Text(), "Malmö");
}

TEST(CookieJarTest, KeepsEveryAttributeAndPicksByAddress) {
    // The lookups below tell the two apart: wide also goes to subdomains but not over plain http,
    // while narrow goes to its own host only, under /api.
    const Cookie wide{"wide", "1", "example.com", true, "/", 4102444800, true, true};
    const Cookie narrow{"narrow", "", "example.com", false, "/api"};
    CookieJar jar;
    // "old" expired long ago and must not show up in the jar.
    for (const Cookie& cookie : {wide, narrow, Cookie{.Name = "old", .Domain = "example.com", .Expires = 5}}) {
        jar.Add(cookie);
    }
    EXPECT_THAT(jar.GetAllCookies(), UnorderedElementsAre(wide, narrow));
    // The longer path comes first, although wide was added first.
    EXPECT_THAT(jar.GetCookies("https://example.com/api"), ElementsAre(narrow, wide));
    EXPECT_THAT(jar.GetCookies("http://example.com/api/x"), ElementsAre(narrow));
    // A path matches whole folders, so /api doesn't cover /apis. In the same way example.com
    // doesn't cover badexample.com, which merely ends in the same letters.
    EXPECT_THAT(jar.GetCookies("https://example.com/apis"), ElementsAre(wide));
    EXPECT_THAT(jar.GetCookies("https://www.example.com/api"), ElementsAre(wide));
    EXPECT_THAT(jar.GetCookies("https://badexample.com/api"), IsEmpty());
}

TEST(CookieJarTest, HoldsSoManyADomainAndInAllAndLetsTheOldestGo) {
    CookieJar jar;
    const auto add = [&](std::string_view domain, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            jar.Add({.Name = fmt::format("c{}", i), .Domain = std::string(domain)});
        }
    };
    const auto namesOf = [&](std::string_view domain) {
        std::vector<std::string> names;
        for (const Cookie& cookie : jar.GetAllCookies()) {
            if (cookie.Domain == domain) {
                names.push_back(cookie.Name);
            }
        }
        return names;
    };
    // One more than a domain may hold: c0, the oldest, has to go, and c1 is then the first.
    add("flood.example", CookieJar::MAX_COOKIES_PER_DOMAIN + 1);
    EXPECT_EQ(namesOf("flood.example").size(), CookieJar::MAX_COOKIES_PER_DOMAIN);
    EXPECT_EQ(namesOf("flood.example").front(), "c1");
    // These domains fill the jar by themselves, so every cookie of the older flood.example must
    // make room.
    for (size_t domain = 0; domain < CookieJar::MAX_COOKIES / CookieJar::MAX_COOKIES_PER_DOMAIN; ++domain) {
        add(fmt::format("d{}.example", domain), CookieJar::MAX_COOKIES_PER_DOMAIN);
    }
    EXPECT_EQ(jar.GetAllCookies().size(), CookieJar::MAX_COOKIES);
    EXPECT_THAT(namesOf("flood.example"), IsEmpty());
}

} // namespace
} // namespace kelmora
