/*
 * Declares the HTTP client that the API classes send through. It holds the cookie jar, the bearer
 * token and the state of sign-in, and hands the jar to each request it builds. Answers to JSON
 * requests also feed the network service, which tells whether the backend is online.
 */
#pragma once

#include "backend/api/http_client.hpp"
#include "backend/api/impl/cookie_store.hpp"
#include "backend/network/network_service.hpp"
#include "platform/http/http_transport.hpp"

namespace kelmora {

/// Made on the main thread. What gives a task belongs to that thread; the rest is safe from any.
class HttpClient final : public IHttpClient, public Object {
public:
    /// `header` tells the backend which build is asking.
    HttpClient(std::string apiBaseUrl, std::string header, std::shared_ptr<INetworkService> networkService);

    bool IsAuthenticated() const override { return _isAuthenticated; }
    std::string DeviceToken() const override;
    ErrorCallback Error() const override;
    void SetError(ErrorCallback callback) override;
    void SetAuthenticated(const std::string& token) override;

    // Blocks the calling thread until the answer is there.
    IxResponse<> SendRequestAndWait(HttpMethod method, std::string uri, Body body, std::stop_token token) override;
    Task<IxResponse<std::string>> GetBytes(std::string uri) override;

private:
    Task<HttpResponse> SendRequestInternal(HttpMethod method, std::string uri, Body body,
                                           std::stop_token token) override;

    HttpRequest NewRequest(HttpMethod method, std::string uri) const;
    HttpRequest NewJsonRequest(HttpMethod method, std::string uri, Body body, std::stop_token token) const;
    void KeepCookies();
    void RefreshDeviceToken();
    HttpResponse Conclude(HttpMethod method, const std::string& uri, HttpResponse response);
    void RaiseError(const HttpClientError& error) const;

    const std::shared_ptr<INetworkService> _networkService;
    const std::string _uri;
    const std::string _header;
    const std::string _magic;
    const std::shared_ptr<IHttpTransport> _transport;
    // Must stand before _cookies, as members are initialised in the order of declaration and the
    // jar is loaded through it.
    const std::unique_ptr<ICookieStore> _cookieStore = std::make_unique<CookieStore>();
    // Handed to requests by pointer, so all of them use this one jar.
    const std::shared_ptr<CookieJar> _cookies = _cookieStore->LoadContainer();
    // Atomic, as it is read and written without the mutex.
    std::atomic<bool> _isAuthenticated = false;

    /// Guards the three below.
    mutable std::mutex _mutex;
    std::string _bearerToken;
    std::string _deviceToken;
    ErrorCallback _error;
};

} // namespace kelmora
