#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <utility>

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

/// Marks work on another thread (a request, a worker's job) as under way for as long as it exists. A stepped clock
/// waits for such work, so that a run does not depend on the machine's speed. Post the result before letting go of it.
class PendingWork {
public:
    enum class Kind {
        /// A worker's job, which ends by itself however busy the machine is.
        Job,
        /// A request, which waits on someone else, who may never answer.
        Request,
    };

    explicit PendingWork(Kind kind);
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Exists();
    /// Blocks until all work is done, but for requests that have been under way for `patience` of wall-clock time.
    /// A job is waited for however long it takes, up to `LONGEST_JOB`, which only a job that hangs reaches.
    static void WaitForAll(std::chrono::milliseconds patience);

    static constexpr std::chrono::seconds LONGEST_JOB{60};

private:
    /// When it started, and what it is.
    std::list<std::pair<std::chrono::steady_clock::time_point, Kind>>::iterator _start;
};

} // namespace kelmora
