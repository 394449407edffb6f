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
    const auto promise = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> answer = promise->get_future();
    Start(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
    return answer.get();
}

} // namespace kelmora
