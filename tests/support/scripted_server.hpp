#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelmora {

/// An HTTP server on loopback that answers whatever it is told to, also what no sound server would.
class ScriptedServer {
public:
    /// What becomes of a connection once it has been answered. `KeepAlive` waits on it for the next request, as a pool
    /// of connections would; the others take one request a connection. `CloseAtNext` keeps it too, but closes it
    /// unanswered when the next request comes, as a server does whose wait on an idle connection ends as the request
    /// leaves; that request is listed all the same.
    enum class Ending { Close, Reset, Stall, KeepAlive, CloseAtNext };

    struct Request {
        /// "GET /path?query".
        std::string Line;
        /// Each as "Name: value".
        std::vector<std::string> Headers;
        std::string Body;
    };

    ScriptedServer();
    ~ScriptedServer();

    /// An address at which nobody listens.
    static std::string DeadSiteRoot() { return "http://127.0.0.1:1"; }
    std::string SiteRoot() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Sets the answer to all later requests. `status` is like "404 Not Found"; each header ends with "\r\n".
    void Answer(std::string_view status, std::string_view body = {}, std::string_view headers = {});
    void AnswerRaw(std::string bytes, Ending ending);
    /// Answers the requests whose line, like "POST /path", starts so, in place of the answer to all. The first start
    /// given that fits is taken; giving one again replaces its answer.
    void AnswerRawTo(std::string lineStart, std::string bytes, Ending ending);
    /// The whole of an answer, as `Answer` sends it.
    static std::string Response(std::string_view status, std::string_view body = {}, std::string_view headers = {});

    std::vector<Request> Requests() const;
    Request LastRequest() const { return Requests().at(Requests().size() - 1); }
    /// Throws when they have not come within some seconds of the wall clock.
    void WaitForRequests(size_t count) const;

private:
    void Run();
    /// Tells whether the connection stays open for another request.
    bool Serve(int connection);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    mutable std::condition_variable _requestCame;
    struct Reply {
        std::string Bytes;
        Ending Then = Ending::Close;
    };

    Reply _answer;
    std::vector<std::pair<std::string, Reply>> _answersByLineStart;
    std::vector<Request> _requests;
    std::vector<int> _stalled;
    std::vector<int> _closingAtNext;
    /// Written to end the serving thread.
    int _stop[2] = {-1, -1};
    std::thread _thread;
};

} // namespace kelmora
