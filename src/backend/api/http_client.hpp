#pragma once

#include "backend/api/ix_response.hpp"
#include "frame/core/task_result.hpp"

#include <functional>

namespace kelmora {

struct HttpClientError {
    std::string Url;
    int Code = 0;
    std::string Message;
};

/// The one way to the backend, with the client's headers, the bearer token and cookies that outlast a run. A request
/// that gets no whole answer comes back as status 417, never as an exception.
class IHttpClient {
public:
    /// Is called on the thread that sent the request.
    using ErrorCallback = std::function<void(const HttpClientError&)>;
    /// JSON text, or none.
    using Body = std::optional<std::string>;

    virtual ~IHttpClient() = default;

    virtual bool IsAuthenticated() const = 0;
    /// The value of the device's cookie; empty without one.
    virtual std::string DeviceToken() const = 0;
    /// Hears of each request that gets no answer, and of each JSON request answered with 400 or more.
    virtual ErrorCallback Error() const = 0;
    virtual void SetError(ErrorCallback callback) = 0;
    /// A blank token ends the authentication, though the one before is still sent.
    virtual void SetAuthenticated(const std::string& token) = 0;

    /// With a `T`, the body of a success is read, and one that does not parse fails the task.
    template <class T = void>
    Task<IxResponse<T>> SendRequest(HttpMethod method, std::string uri, Body body = {}, std::stop_token token = {}) {
        return IxResponseExtensions::ToIxResponse<T>(
            SendRequestInternal(method, std::move(uri), std::move(body), std::move(token)));
    }

    /// The same for a worker's job, which it blocks.
    virtual IxResponse<> SendRequestAndWait(HttpMethod method, std::string uri, Body body, std::stop_token token) = 0;

    /// For pictures: the body of a success. Tells the online state nothing.
    virtual Task<IxResponse<std::string>> GetBytes(std::string uri) = 0;

private:
    virtual Task<HttpResponse> SendRequestInternal(HttpMethod method, std::string uri, Body body,
                                                   std::stop_token token) = 0;
};

} // namespace kelmora
