#include "server/impl/http_server.hpp"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <future>

namespace kelmora::server {
namespace {

constexpr size_t MaxBodyBytes = 4 << 20;
constexpr int IdleSeconds = 120;
constexpr int TransferTimeoutSeconds = 10;

/// The library's fixed pool would let a few idle connections hold up all others.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(_connections, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _connections.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { _connections.clear(); }

private:
    std::vector<std::future<void>> _connections;
};

/// Unlike the library's default this leaves out SO_REUSEPORT, which would let two backends share a port.
void AllowRebinding(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

bool WaitForRequest(socket_t socket) {
    pollfd wanted{.fd = socket, .events = POLLIN};
    int ready = 0;
    do {
        ready = poll(&wanted, 1, IdleSeconds * 1000);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void Simplify(httplib::Request& request) {
    // Without a length the library would wait for the body until the connection closes.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        request.set_header("Content-Length", "0");
    }
    // On loopback, packing costs far more than it saves, and nobody needs half a file.
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
}

Request Translate(const httplib::Request& request) {
    return {.Method = request.method,
            .Path = request.path,
            .Body = request.body,
            .Authorization = request.get_header_value("Authorization"),
            .ClientMagic = request.get_header_value("x-vt-magic"),
            .Timestamp = request.get_param_value("ts")};
}

void Translate(Response answer, httplib::Response& response) {
    response.status = static_cast<int>(answer.Status);
    response.body = std::move(answer.Body);
    if (!answer.ContentType.empty()) {
        response.set_header("Content-Type", answer.ContentType);
    }
    if (!answer.SetCookie.empty()) {
        response.set_header("Set-Cookie", answer.SetCookie);
    }
}

} // namespace

/// The library's server, but one that knows its connections: its own stop waits until each has timed out.
class HttpServer::Listener final : public httplib::Server {
public:
    explicit Listener(HttpServer::Handler handler) {
        const auto answer = [handler = std::move(handler)](const httplib::Request& request,
                                                           httplib::Response& response) {
            Translate(handler(Translate(request)), response);
        };
        Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
        new_task_queue = [] { return new ThreadPerConnection; };
        set_socket_options(AllowRebinding);
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodyBytes);
        set_keep_alive_timeout(IdleSeconds);
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(Host) : (bind_to_port(Host, port) ? port : -1);
        if (bound < 0) {
            throw std::runtime_error(fmt::format("Can't listen on port {}", port));
        }
        // The library's backlog of 5 would make the sixth of a burst of connections wait a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void Close() {
        const std::scoped_lock lock(_mutex);
        _isClosed = true;
        for (const socket_t socket : _open) {
            ::shutdown(socket, SHUT_RDWR);
        }
        stop();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (Admit(socket)) {
            while (WaitForRequest(socket) && ServeRequest(socket)) {
            }
        }
        const std::scoped_lock lock(_mutex);
        _open.erase(socket);
        ::close(socket);
        return true;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock(_mutex);
        _open.insert(socket);
        return !_isClosed;
    }

    /// Whether the connection stays open.
    bool ServeRequest(socket_t socket) {
        const auto serve = [this](httplib::Stream& stream) {
            bool clientCloses = false;
            return process_request(stream, false, clientCloses, Simplify) && !clientCloses;
        };
        // Despite its name, this only wraps a socket in the library's stream.
        return httplib::detail::process_client_socket(socket, TransferTimeoutSeconds, 0, TransferTimeoutSeconds, 0,
                                                      serve);
    }

    std::mutex _mutex;
    std::set<socket_t> _open;
    bool _isClosed = false;
};

HttpServer::HttpServer(int port, Handler handler)
    : _listener(std::make_unique<Listener>(std::move(handler))),
      _port(_listener->Bind(port)),
      _accepting([this] { _listener->listen_after_bind(); }) {
    // The library ignores a stop that comes before its loop has begun.
    while (!_listener->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    _listener->Close();
    _accepting.join();
}

} // namespace kelmora::server
