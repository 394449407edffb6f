/*
 * Passes each line, under one mutex, either to the redirected sink or to standard error.
 */
#include "engine/core/log.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace kelmora::Log {
namespace {

std::mutex mutex;
Sink currentSink;

void WriteToStandardError(Severity severity, std::string_view text) {
    // Asked once, at the first line written here, so that colour codes stay out of files and
    // pipes.
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    const bool isColoured = isTerminal && severity != Severity::Message;
    const int colour = severity == Severity::Error ? 31 : 33;
    const std::string line = isColoured ? fmt::format("\033[{}m{}\033[0m\n", colour, text) : fmt::format("{}\n", text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(Severity severity, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        // Runs under the lock, so a sink must not log or call `Redirect` itself.
        currentSink(severity, text);
    } else {
        WriteToStandardError(severity, text);
    }
}

Sink Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    // Once this returns, no thread is still inside the old sink.
    return std::exchange(currentSink, std::move(sink));
}

} // namespace kelmora::Log
