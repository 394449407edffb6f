#include "platform/quit_signals.hpp"

#include <atomic>
#include <csignal>

namespace kelmora::QuitSignals {
namespace {

std::atomic<bool> wasReceived;

} // namespace

void Catch() {
    struct sigaction action{};
    action.sa_handler = [](int) { wasReceived = true; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A peer that hangs up is an error of one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasReceived() {
    return wasReceived;
}

} // namespace kelmora::QuitSignals
