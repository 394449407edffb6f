#pragma once

#include "engine/tasks/main_thread.hpp"
#include "platform/http/curl_http_transport.hpp"
#include "platform/http/impl/curl_handles.hpp"

namespace kelmora {

/// One request on its way. Made on the sender's thread; everything else happens on the transport's.
class Transfer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr const char* CANCELLED = "The request was cancelled.";
    static constexpr const char* CLOSED_UNANSWERED = "The connection closed before an answer came.";

    Transfer(HttpRequest request, IHttpTransport::Completion completion)
        : _request(std::move(request)), _completion(std::move(completion)), _url(_request.Url) {}

    static Transfer& Of(CURL* handle);

    /// Ends at once when the request can't be sent.
    void Begin(CURLM* multi, const HttpTransportSettings& settings);
    void Finish(CURLcode result);
    void Fail(const std::string& reason);
    /// Ends a cancelled or a stalled request. One that still waits for its turn has not stalled while any other moves.
    void FailIfHopeless(Clock::duration stallTimeout, Clock::time_point lastProgressOfAny);

    bool HasEnded() const { return _hasEnded; }
    /// When a byte of the answer came or one of the request went; long ago before the first.
    Clock::time_point LastProgress() const { return _lastProgress; }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void SetConnectionOptions(const Curl::Address& address, const HttpTransportSettings& settings);
    void SetMessage();
    void SetCallbacks();
    void SetCookies();
    void AddHeaderLine(const std::string& line);
    /// False to stop the transfer.
    bool TakeHeaderLine(std::string_view line);
    /// Gives the jar those of the headers that have come.
    void TakeCookies();
    /// Tells whether the request goes out once more.
    bool SendAgainOnANewConnection();
    /// Tells whether the request goes on to where the answer points.
    bool FollowRedirect();
    void Complete();

    static int OnConnected(void* self, char*, char*, int, int);
    static size_t OnHeaderLine(char* bytes, size_t, size_t count, void* self) noexcept;
    static size_t OnBody(char* bytes, size_t, size_t count, void* self) noexcept;
    static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent);

    PendingWork _pending{PendingWork::Kind::Request};
    HttpRequest _request;
    IHttpTransport::Completion _completion;
    HttpResponse _response;
    /// Where the request is sent now, after the redirects that were followed.
    std::string _url;
    int _redirects = 0;
    /// Of the answer's header lines so far.
    size_t _headerBytes = 0;

    CURLM* _multi = nullptr;
    Curl::TextList _headerLines;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    Curl::Easy _handle;
    std::optional<std::stop_callback<std::function<void()>>> _onCancelled;

    Clock::time_point _waitingSince = Clock::now();
    Clock::time_point _lastProgress;
    curl_off_t _bytesMoved = 0;
    bool _isConnected = false;
    bool _hasEnded = false;
    /// Whether the request went out on a connection, and whether an answer has begun since.
    bool _isSent = false;
    bool _isAnswered = false;
    /// Whether a GET went once more, on a new connection.
    bool _isSentAgain = false;
    /// Why the transfer was stopped: before it could send the request a second time, or because the answer is too long.
    std::string _refusal;
};

} // namespace kelmora
