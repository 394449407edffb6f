/*
 * Writes messages of at least a minimum level to the engine's log, with a UTC time stamp if
 * wanted. Debug texts and exceptions are formatted first and then meet in `Write`, which checks
 * the level before it makes a stamp.
 */
#include "frame/logging/client_logger.hpp"

#include "engine/core/log.hpp"
#include "engine/time/calendar.hpp"

namespace kelmora {
namespace {

std::string Stamped(std::string_view text) {
    const std::string stamp = FormatUtc(Time::UtcNow(), "[%Y-%m-%d %H:%M:%S]");
    if (!text.starts_with('#')) {
        return fmt::format("{} {}", stamp, text);
    }
    // The stamp goes behind a leading tag, which thus stays first: `#Net# up` becomes
    // `#Net#[stamp] up`. A tag that is never closed gets the stamp in front.
    const size_t tagEnd = text.find('#', 1);
    return std::string(text).insert(tagEnd == std::string_view::npos ? 0 : tagEnd + 1, stamp);
}

Log::Severity SeverityOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return Log::Severity::Warning;
    case LogLevel::Error: return Log::Severity::Error;
    default: return Log::Severity::Message;
    }
}

} // namespace

std::shared_ptr<ILogger> VTLogger::Instance = std::make_shared<ClientLogger>(LogLevel::Debug, true);

void ClientLogger::Debug(std::string_view message) {
    Write(LogLevel::Debug, fmt::format("{} {}", LogChannel::Debug, message));
}

void ClientLogger::Error(std::string_view message, const std::exception& e) {
    Write(LogLevel::Error, fmt::format("{}\n{}", message, e.what()));
}

void ClientLogger::Write(LogLevel level, std::string_view text) const {
    // Relies on the levels being declared in order of rising severity.
    if (level >= _logLevel) {
        Log::Write(SeverityOf(level), _timestamps ? Stamped(text) : std::string(text));
    }
}

} // namespace kelmora
