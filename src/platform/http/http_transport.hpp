#pragma once

#include "engine/tasks/task.hpp"
#include "platform/http/http_message.hpp"

#include <functional>

namespace kelmora {

/// Sends HTTP requests side by side, off the main thread: `Platform::Get<IHttpTransport>()`. Every request ends, with
/// its whole answer in memory or with a `Failure`; none throws.
class IHttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpTransport() = default;

    /// For the main thread. The task completes in a later frame.
    Task<HttpResponse> Send(HttpRequest request);
    /// For a worker's job, which it blocks. Cancel it before the engine joins its workers.
    HttpResponse SendAndWait(HttpRequest request);

protected:
    /// Is called from any thread, and calls `completion` exactly once, on any thread, without copying it.
    virtual void Start(HttpRequest request, Completion completion) = 0;
};

} // namespace kelmora
