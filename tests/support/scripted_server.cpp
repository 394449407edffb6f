/*
 * Serves scripted HTTP replies from one thread, which polls the listener, the open connections and
 * a stop pipe. A connection with something to read goes to `Serve`, which reads one request, lists
 * it, sends the reply set for it and then treats the connection as that reply says. The test sets
 * replies and reads requests under `_mutex`, and `WaitForRequests` sleeps until the serving thread
 * has listed enough of them.
 */
#include "tests/support/scripted_server.hpp"

#include "engine/core/strings.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kelmora {
namespace {

// Reads a byte at a time so that nothing after the line break is taken, which leaves the body for
// `ReadRequest`. The trim drops the "\r". A closed connection and a blank line both give an empty
// string, and either ends the headers.
std::string ReadLine(int connection) {
    std::string line;
    for (char letter = 0; read(connection, &letter, 1) == 1 && letter != '\n';) {
        line += letter;
    }
    return std::string(Trim(line));
}

/// None when the client closed the connection before sending a byte.
std::optional<ScriptedServer::Request> ReadRequest(int connection) {
    constexpr std::string_view lengthPrefix = "Content-Length: ";
    char letter = 0;
    if (recv(connection, &letter, 1, MSG_PEEK) != 1) {
        return std::nullopt;
    }
    const std::string first = ReadLine(connection);
    // Cuts off the HTTP version: "GET /a?b HTTP/1.1" becomes "GET /a?b".
    ScriptedServer::Request request{.Line = first.substr(0, first.rfind(' '))};
    for (std::string line = ReadLine(connection); !line.empty(); line = ReadLine(connection)) {
        if (line.starts_with(lengthPrefix)) {
            request.Body.resize(std::stoul(line.substr(lengthPrefix.size())));
        }
        request.Headers.push_back(line);
    }
    if (!request.Body.empty()) {
        // Waits for the whole body; if the client ends early, the rest stays zero bytes.
        recv(connection, request.Body.data(), request.Body.size(), MSG_WAITALL);
    }
    return request;
}

} // namespace

ScriptedServer::ScriptedServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which `getsockname` tells below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 || pipe(_stop) != 0) {
        throw std::runtime_error("The scripted server can't listen.");
    }
    getsockname(_listener, generic, &size);
    _port = ntohs(address.sin_port);
    Answer("200 OK");
    _thread = std::thread([this] { Run(); });
}

ScriptedServer::~ScriptedServer() {
    // One byte wakes the poll. The thread is joined before the descriptors that it uses are
    // closed.
    [[maybe_unused]] const ssize_t written = write(_stop[1], "", 1);
    _thread.join();
    close(_listener);
    std::ranges::for_each(_stalled, close);
    std::ranges::for_each(_stop, close);
}

void ScriptedServer::Run() {
    // The first two are the stop pipe and the listener; connections that wait for a request follow.
    std::vector<pollfd> watched{{.fd = _stop[0], .events = POLLIN}, {.fd = _listener, .events = POLLIN}};
    for (;;) {
        for (pollfd& entry : watched) {
            // An interrupted `poll` leaves these as they were, so old events would be taken for
            // new ones.
            entry.revents = 0;
        }
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) {
            break;
        }
        if (watched[0].revents != 0) {
            break;
        }
        std::vector<pollfd> next(watched.begin(), watched.begin() + 2);
        for (auto connection = watched.begin() + 2; connection != watched.end(); ++connection) {
            // False from `Serve` means that it closed the connection or moved it to `_stalled`, so
            // it leaves the list.
            if (connection->revents == 0 || Serve(connection->fd)) {
                next.push_back({.fd = connection->fd, .events = POLLIN});
            }
        }
        if (watched[1].revents != 0) {
            if (const int connection = accept(_listener, nullptr, nullptr); connection >= 0) {
                next.push_back({.fd = connection, .events = POLLIN});
            }
        }
        watched = std::move(next);
    }
    for (auto connection = watched.begin() + 2; connection != watched.end(); ++connection) {
        close(connection->fd);
    }
}

std::string ScriptedServer::Response(std::string_view status, std::string_view body, std::string_view headers) {
    // "200 OK" with "hi" gives a length of 2. The head announces a close, so a reply on a
    // connection meant for reuse is better given whole through `AnswerRaw`.
    return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                       body.size(), body);
}

void ScriptedServer::Answer(std::string_view status, std::string_view body, std::string_view headers) {
    AnswerRaw(Response(status, body, headers), Ending::Close);
}

void ScriptedServer::AnswerRaw(std::string bytes, Ending ending) {
    const std::scoped_lock lock(_mutex);
    _answer = {std::move(bytes), ending};
}

void ScriptedServer::AnswerRawTo(std::string lineStart, std::string bytes, Ending ending) {
    const std::scoped_lock lock(_mutex);
    const auto given =
        std::ranges::find(_answersByLineStart, lineStart, &decltype(_answersByLineStart)::value_type::first);
    if (given != _answersByLineStart.end()) {
        // Keeps its place in the order, which decides between starts that both fit: "GET /a" given
        // before "GET /a/b" takes the requests of both.
        given->second = {std::move(bytes), ending};
        return;
    }
    _answersByLineStart.emplace_back(std::move(lineStart), Reply{std::move(bytes), ending});
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void ScriptedServer::WaitForRequests(size_t count) const {
    std::unique_lock lock(_mutex);
    // Counts from the start of the server, not from this call.
    if (!_requestCame.wait_for(lock, std::chrono::seconds(20), [&] { return _requests.size() >= count; })) {
        throw std::runtime_error("The request did not come.");
    }
}

bool ScriptedServer::Serve(int connection) {
    std::optional<Request> request = ReadRequest(connection);
    // Taken after the blocking read, so that the test can set answers meanwhile, and held to the
    // end, since `reply` refers to shared state.
    const std::scoped_lock lock(_mutex);
    // The number may be given to another connection once this one is closed.
    const bool isClosingNow = std::erase(_closingAtNext, connection) > 0;
    if (!request) {
        close(connection);
        return false;
    }
    if (isClosingNow) {
        _requests.push_back(std::move(*request));
        _requestCame.notify_all();
        close(connection);
        return false;
    }
    const auto special = std::ranges::find_if(
        _answersByLineStart, [&](const auto& entry) { return request->Line.starts_with(entry.first); });
    const Reply& reply = special != _answersByLineStart.end() ? special->second : _answer;
    // Moved after the reply is chosen, as the choice reads the line, and listed before the
    // sending, so that a client with its answer finds the request in `Requests`.
    _requests.push_back(std::move(*request));
    _requestCame.notify_all();
    if (reply.Then == Ending::Close) {
        // The answer and the end of the connection leave in one segment, so that a client never takes the connection
        // for one it may use again.
        const int corked = 1;
        setsockopt(connection, IPPROTO_TCP, TCP_CORK, &corked, sizeof corked);
    }
    // `MSG_NOSIGNAL` keeps a client that has gone from ending the process by SIGPIPE.
    send(connection, reply.Bytes.data(), reply.Bytes.size(), MSG_NOSIGNAL);
    if (reply.Then == Ending::KeepAlive) {
        return true;
    }
    if (reply.Then == Ending::CloseAtNext) {
        _closingAtNext.push_back(connection);
        return true;
    }
    if (reply.Then == Ending::Stall) {
        // No longer polled but still open, so the client sees no end until the destructor closes
        // it.
        _stalled.push_back(connection);
        return false;
    }
    if (reply.Then == Ending::Reset) {
        // A linger time of zero makes `close` send a reset instead of an orderly end.
        const linger abortive{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    close(connection);
    return false;
}

} // namespace kelmora
