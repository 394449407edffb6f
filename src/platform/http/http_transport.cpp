#include "platform/http/http_transport.hpp"

#include "engine/tasks/main_thread.hpp"

#include <future>

namespace kelmora {

Task<HttpResponse> IHttpTransport::Send(HttpRequest request) {
    CompletionSource<HttpResponse> source;
    Task<HttpResponse> task = source.GetTask();
    // The source is moved all the way, since it may only be destroyed on the main thread.
    Start(std::move(request), [source = std::move(source)](HttpResponse response) mutable {
        MainThread::Post([source = std::move(source), response = std::move(response)]() mutable {
            source.SetResult(std::move(response));
        });
    });
    return task;
}

HttpResponse IHttpTransport::SendAndWait(HttpRequest request) {
    // The job that this blocks is waited for as the request is, and not as long as a busy machine could take for it.
    const PendingWork::WaitingForRequest waiting;
    const auto promise = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> answer = promise->get_future();
    Start(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
    return answer.get();
}

} // namespace kelmora
