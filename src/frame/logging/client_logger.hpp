#pragma once

#include "frame/logging/logger.hpp"

namespace kelmora {

/// Filters by level, stamps each line with the UTC time (after its channel tag, when it has one), and hands it to the
/// engine's log.
class ClientLogger final : public ILogger {
public:
    ClientLogger(LogLevel logLevel, bool timestamps) : _logLevel(logLevel), _timestamps(timestamps) {}

    void Debug(std::string_view message) override;
    void Info(std::string_view message) override { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) override { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) override { Write(LogLevel::Error, message); }
    void Error(const std::exception& e) override { Error(e.what()); }
    void Error(std::string_view message, const std::exception& e) override;

private:
    void Write(LogLevel level, std::string_view text) const;

    LogLevel _logLevel;
    bool _timestamps;
};

} // namespace kelmora
