#pragma once

#include <functional>
#include <string_view>

/// The engine's log: standard error, unless redirected. Safe from any thread.
namespace kelmora::Log {

enum class Severity { Message, Warning, Error };

using Sink = std::function<void(Severity, std::string_view)>;

void Write(Severity severity, std::string_view text);

inline void Message(std::string_view text) {
    Write(Severity::Message, text);
}
inline void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Severity::Error, text);
}

/// Sends the lines to `sink`, one at a time, or to standard error again when it is empty. Returns the sink before.
Sink Redirect(Sink sink);

} // namespace kelmora::Log
