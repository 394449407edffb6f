#pragma once

#include <chrono>
#include <functional>
#include <list>

namespace kelmora {

/// The way back from other threads.
namespace MainThread {

bool IsCurrent();

/// Queues an action for the start of the next frame. Safe from any thread.
void Post(std::function<void()> action);

/// The engine's own.
void Adopt();
void RunPosted();
void DiscardPosted();

} // namespace MainThread

/// Marks work on another thread as under way for as long as it exists. A stepped clock waits for such work, so that a
/// run does not depend on the machine's speed: for a job however long a busy machine takes for it, and for a request
/// only as long as its patience, since a request waits on someone else, who may never answer. Post the result before
/// letting go of it.
class PendingWork {
public:
    enum class Kind {
        /// A worker's job: work of the processors, which ends by itself however busy the machine is.
        Job,
        /// A request, or a job while it waits for one.
        Request,
    };

    /// Marks the work of its thread, for as long as it exists: a worker runs each of its jobs in one.
    class Running {
    public:
        explicit Running(PendingWork& work);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

    private:
        PendingWork* _outer;
    };

    /// For as long as it exists, the work of its thread waits for a request, and is waited for as a request that
    /// started with it; once it goes, the work is a job again, as from then. Outside any `Running` it does nothing.
    class WaitingForRequest {
    public:
        WaitingForRequest();
        WaitingForRequest(const WaitingForRequest&) = delete;
        WaitingForRequest& operator=(const WaitingForRequest&) = delete;
        ~WaitingForRequest();

    private:
        PendingWork* _work;
        Kind _kind = Kind::Job;
    };

    /// The longest that a job is waited for: only one that hangs takes so long.
    static constexpr std::chrono::seconds LONGEST_JOB{60};

    explicit PendingWork(Kind kind);
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Exists();
    static bool Exists(Kind kind);
    /// Blocks until all work is done, but for requests that have been under way for `patience` of wall-clock time and
    /// jobs that have for `LONGEST_JOB` (or `patience`, where that is longer).
    static void WaitForAll(std::chrono::milliseconds patience);

    /// The engine's own: what is under way, and since when.
    struct Under {
        std::chrono::steady_clock::time_point Start;
        Kind What = Kind::Job;
    };

private:
    /// Makes it that kind of work as from now, tells the waiters, and gives the kind that it was.
    Kind Become(Kind kind);

    std::list<Under>::iterator _under;
};

} // namespace kelmora
