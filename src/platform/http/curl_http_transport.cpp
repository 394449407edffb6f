/*
 * Runs the transfers on one thread around a curl multi handle. `Start` queues a `Transfer` under
 * the lock and wakes the thread, which moves it to `_active`; that list and `_lastProgress` are
 * used by the thread alone and need no lock. Each round begins what was added, moves bytes, ends
 * what is finished or hopeless, and sleeps until there is more to do.
 */
#include "platform/http/curl_http_transport.hpp"

#include "platform/http/impl/transfer.hpp"

#include <mutex>
#include <thread>

namespace kelmora {
namespace {

/// Further requests to that host wait their turn.
constexpr long MAX_CONNECTIONS_PER_HOST = 8;
constexpr int STALL_CHECK_MILLISECONDS = 100;
constexpr int IDLE_MILLISECONDS = 3'600'000;

Curl::Multi NewMulti() {
    Curl::Initialise();
    Curl::Multi multi(curl_multi_init());
    curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    return multi;
}

} // namespace

class CurlHttpTransport::Loop {
public:
    explicit Loop(HttpTransportSettings settings) : _settings(std::move(settings)) {}

    void Add(std::unique_ptr<Transfer> transfer) {
        {
            const std::scoped_lock lock(_mutex);
            _added.push_back(std::move(transfer));
        }
        Wake();
    }

private:
    // The library remembers a wake-up that comes while nobody is polling, so a transfer added just
    // before the poll doesn't wait out the idle time.
    void Wake() const { curl_multi_wakeup(_multi.get()); }

    void Run(const std::stop_token& closing) {
        const std::stop_callback wakeToClose(closing, [this] { Wake(); });
        while (!closing.stop_requested()) {
            BeginAdded();
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            EndFinished();
            // Comes after `EndFinished`, so that an answer that is already whole isn't failed as
            // stalled, and so that finished transfers are dropped in the same round.
            EndHopeless();
            const int patience = _active.empty() ? IDLE_MILLISECONDS : STALL_CHECK_MILLISECONDS;
            curl_multi_poll(_multi.get(), nullptr, 0, patience, nullptr);
        }
        // Those queued since the last round are taken in too, or their completions would never be
        // called.
        BeginAdded();
        for (const auto& transfer : _active) {
            transfer->Fail(Transfer::CANCELLED);
        }
        _active.clear();
    }

    std::vector<std::unique_ptr<Transfer>> TakeAdded() {
        const std::scoped_lock lock(_mutex);
        // The lock is released before the transfers begin, since one that fails at once calls its
        // completion, which may start another request.
        return std::exchange(_added, {});
    }

    void BeginAdded() {
        for (auto& transfer : TakeAdded()) {
            transfer->Begin(_multi.get(), _settings);
            _active.push_back(std::move(transfer));
        }
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // `Finish` may remove the handle, which makes the message invalid, so nothing reads
            // the message afterwards.
            Transfer::Of(message->easy_handle).Finish(message->data.result);
        }
    }

    void EndHopeless() {
        // The newest progress of all must be known before any is judged: a transfer without a
        // connection may be waiting for another to free one, and isn't stalled while others move.
        for (const auto& transfer : _active) {
            _lastProgress = std::max(_lastProgress, transfer->LastProgress());
        }
        for (const auto& transfer : _active) {
            transfer->FailIfHopeless(_settings.StallTimeout, _lastProgress);
        }
        std::erase_if(_active, [](const auto& transfer) { return transfer->HasEnded(); });
    }

    const HttpTransportSettings _settings;
    const Curl::Multi _multi = NewMulti();
    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _added;
    std::vector<std::unique_ptr<Transfer>> _active;
    Transfer::Clock::time_point _lastProgress;
    /// Last, so that it is joined before anything else goes.
    std::jthread _thread{[this](const std::stop_token& closing) { Run(closing); }};
};

CurlHttpTransport::CurlHttpTransport(HttpTransportSettings settings)
    : _loop(std::make_unique<Loop>(std::move(settings))) {}

CurlHttpTransport::~CurlHttpTransport() = default;

void CurlHttpTransport::Start(HttpRequest request, Completion completion) {
    _loop->Add(std::make_unique<Transfer>(std::move(request), std::move(completion)));
}

} // namespace kelmora
