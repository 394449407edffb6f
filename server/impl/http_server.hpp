#pragma once

#include "server/impl/http.hpp"

#include <functional>
#include <memory>
#include <thread>

namespace kelmora::server {

/// HTTP/1.1 on the loopback interface for as long as it lives, with a thread for each open connection. Destruction
/// cuts the connections and waits only for handlers that are running.
class HttpServer {
public:
    static constexpr const char* Host = "127.0.0.1";

    /// Called from several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port can't be had.
    HttpServer(int port, Handler handler);
    ~HttpServer();

    int Port() const { return _port; }

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port;
    std::thread _accepting;
};

} // namespace kelmora::server
