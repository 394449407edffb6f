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

/// Marks work on another thread (a request, a worker's job) as under way for as long as it exists. A stepped clock
/// waits for such work, so that a run does not depend on the machine's speed. Post the result before letting go of it.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Exists();
    /// Blocks until all work is done or has been under way for `patience` of wall-clock time.
    static void WaitForAll(std::chrono::milliseconds patience);

private:
    std::list<std::chrono::steady_clock::time_point>::iterator _start;
};

} // namespace kelmora
