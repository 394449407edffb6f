/*
 * Sends requests to the backend with the app's headers, the cookie jar and, once there is one, the
 * bearer token. JSON requests, awaited or blocking, take the same path: NewJsonRequest builds
 * them, the transport sends them, KeepCookies saves the jar when the answer set a cookie, and
 * Conclude logs, counts and reports the outcome. GetBytes fetches pictures with its own size limit
 * and its own handling of failures. Bearer token, device token and error callback are shared
 * between threads under one mutex.
 */
#include "backend/api/impl/http_client.hpp"

#include "engine/core/ordered_map.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"

#include <fmt/ranges.h>

namespace kelmora {
namespace {

constexpr std::string_view SET_COOKIE = "Set-Cookie";
constexpr std::string_view DEVICE_TOKEN_COOKIE = "devicetoken";
constexpr std::string_view MASK = "***";
/// The longest answers that are read: a whole catalogue of areas is a few kilobytes, and a picture a few hundred.
constexpr size_t MAX_JSON_BODY_BYTES = 4 * 1024 * 1024;
constexpr size_t MAX_PICTURE_BYTES = 16 * 1024 * 1024;

/// "Name: first;second, Other: value", without what cookies hold.
std::string HeaderText(const HttpResponse& response) {
    // The views point into the response, which outlives them here. Two Set-Cookie headers come out
    // as "Set-Cookie: ***;***".
    OrderedMap<std::string, std::vector<std::string_view>> valuesByName;
    for (const HttpHeader& header : response.Headers) {
        valuesByName[header.Name].push_back(EqualsIgnoringCase(header.Name, SET_COOKIE) ? MASK : header.Value);
    }
    std::vector<std::string> headers;
    for (const auto& [name, values] : valuesByName) {
        headers.push_back(fmt::format("{}: {}", name, fmt::join(values, ";")));
    }
    return fmt::format("{}", fmt::join(headers, ", "));
}

bool SetsCookies(const HttpResponse& response) {
    return response.FindHeader(SET_COOKIE).has_value();
}

} // namespace

HttpClient::HttpClient(std::string apiBaseUrl, std::string header, std::shared_ptr<INetworkService> networkService)
    : _networkService(std::move(networkService)),
      _uri(std::move(apiBaseUrl)),
      _header(std::move(header)),
      _magic(Platform::Get<AppInfo>()->ClientMagic),
      _transport(Platform::Get<IHttpTransport>()) {
    // The jar is already loaded from disk here, so a device token saved by an earlier run is known
    // before the first request.
    RefreshDeviceToken();
}

std::string HttpClient::DeviceToken() const {
    const std::scoped_lock lock(_mutex);
    return _deviceToken;
}

IHttpClient::ErrorCallback HttpClient::Error() const {
    const std::scoped_lock lock(_mutex);
    return _error;
}

void HttpClient::SetError(ErrorCallback callback) {
    const std::scoped_lock lock(_mutex);
    _error = std::move(callback);
}

void HttpClient::SetAuthenticated(const std::string& token) {
    if (IsBlank(token)) {
        _isAuthenticated = false;
        Logger().Error("{} Invalid authentication token: {}", LogChannel::Networking, token);
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _bearerToken = token;
    }
    // Set after the token is stored, so whoever sees true here also has the token in the next
    // request.
    _isAuthenticated = true;
    Logger().Debug("{} The client is authenticated.", LogChannel::Networking);
}

Task<HttpResponse> HttpClient::SendRequestInternal(HttpMethod method, std::string uri, Body body,
                                                   std::stop_token token) {
    HttpResponse response = co_await _transport->Send(NewJsonRequest(method, uri, std::move(body), std::move(token)));
    if (SetsCookies(response)) {
        // Saving waits for the disk, so it runs on a worker; the captured pointer keeps the client
        // alive until it is done.
        co_await Worker::Run([self = SharedFrom(this)] { self->KeepCookies(); });
    }
    co_return Conclude(method, uri, std::move(response));
}

IxResponse<> HttpClient::SendRequestAndWait(HttpMethod method, std::string uri, Body body, std::stop_token token) {
    HttpResponse response = _transport->SendAndWait(NewJsonRequest(method, uri, std::move(body), std::move(token)));
    if (SetsCookies(response)) {
        // This call blocks anyway, so the save runs right here on the calling thread.
        KeepCookies();
    }
    return IxResponseExtensions::ToIxResponse(Conclude(method, uri, std::move(response)));
}

// Doesn't go through Conclude, so a picture has no say in whether the backend counts as online,
// and an HTTP error such as 404 comes back in the answer without raising the callback.
Task<IxResponse<std::string>> HttpClient::GetBytes(std::string uri) {
    HttpRequest request = NewRequest(HttpMethod::GET, uri);
    request.MaxBodyBytes = MAX_PICTURE_BYTES;
    HttpResponse response = co_await _transport->Send(std::move(request));
    IxResponse<std::string> answer;
    if (response.Failure) {
        const int status = response.Status != 0 ? response.Status : HttpStatus::Ok;
        Logger().Error("Failed to get bytes for {} failed with code {} and headers: {}", uri, status,
                       HeaderText(response));
        RaiseError({uri, HttpStatus::ExpectationFailed, response.Failure->what()});
        answer.StatusCode = HttpStatus::ExpectationFailed;
        answer.ErrorMessage = response.Failure->what();
        co_return answer;
    }
    Logger().Info("{} GET Bytes {} {}", LogChannel::Networking, response.Status, uri);
    answer.Success = response.IsSuccess();
    answer.StatusCode = response.Status;
    answer.ErrorMessage = std::move(response.ReasonPhrase);
    if (answer.Success) {
        answer.Data = std::move(response.Body);
    }
    co_return answer;
}

HttpRequest HttpClient::NewRequest(HttpMethod method, std::string uri) const {
    HttpRequest request{.Method = method, .Url = std::move(uri), .Cookies = _cookies};
    request.Headers.push_back({"x-vt-magic", _magic});
    // Only the bearer token needs the lock; the members read above are const.
    const std::scoped_lock lock(_mutex);
    if (!_bearerToken.empty()) {
        request.Headers.push_back({"Authorization", "Bearer " + _bearerToken});
    }
    return request;
}

HttpRequest HttpClient::NewJsonRequest(HttpMethod method, std::string uri, Body body, std::stop_token token) const {
    HttpRequest request = NewRequest(method, std::move(uri));
    request.Cancellation = std::move(token);
    request.MaxBodyBytes = MAX_JSON_BODY_BYTES;
    request.Headers.push_back({"x-client", _header});
    if (body) {
        request.Headers.push_back({"Content-Type", "application/json; charset=utf-8"});
        request.Body = std::move(*body);
    }
    return request;
}

// A failed save must not hide the answer, or what the backend has accepted would be sent again.
void HttpClient::KeepCookies() {
    // Runs before the save, so that a failed save still leaves the new device token in use.
    RefreshDeviceToken();
    try {
        _cookieStore->SaveContainer(*_cookies);
    } catch (const std::exception& error) {
        Logger().Error("#Networking# Failed to save cookies.", error);
    }
}

void HttpClient::RefreshDeviceToken() {
    // Taken before the jar is read, so that of two refreshes at once the later one can't write an
    // older token.
    const std::scoped_lock lock(_mutex);
    const std::vector<Cookie> cookies = _cookies->GetCookies(_uri);
    const auto found = std::ranges::find_if(
        cookies, [](const Cookie& cookie) { return EqualsIgnoringCase(cookie.Name, DEVICE_TOKEN_COOKIE); });
    _deviceToken = found != cookies.end() ? found->Value : "";
}

// Turns a transport failure into a plain 417 without headers or body, so that callers handle one
// kind of answer. StoreApiBase counts on that status to tell a missing answer from a refusal.
HttpResponse HttpClient::Conclude(HttpMethod method, const std::string& uri, HttpResponse response) {
    if (response.Failure) {
        Logger().Error("HttpClient.SendRequestInternal failed", *response.Failure);
        RaiseError({uri, HttpStatus::ExpectationFailed, response.Failure->what()});
        return {.Status = HttpStatus::ExpectationFailed, .ReasonPhrase = "Expectation Failed"};
    }
    _networkService->RegisterRequest(response.IsSuccess());
    // Statuses from 400 up are reported, but the response still goes back to the caller. A 304,
    // for example, raises no error.
    if (response.Status >= HttpStatus::BadRequest) {
        Logger().Error("Request {} '{}' failed with code {} and headers: {}", method, uri, response.Status,
                       HeaderText(response));
        RaiseError({uri, response.Status, response.ReasonPhrase});
    }
    return response;
}

void HttpClient::RaiseError(const HttpClientError& error) const {
    // Works on a copy with the mutex free, so the callback may itself call SetError or DeviceToken
    // without a deadlock.
    if (const ErrorCallback callback = Error()) {
        Guarded([&] { callback(error); });
    }
}

} // namespace kelmora
