/*
 * Takes the place of the log's sink and sorts lines under a mutex: all go to `_lines`, while
 * unhandled errors and other error lines also go to lists of their own. The verdict falls in the
 * destructor, which turns what is left in those lists into test failures.
 */
#include "tests/support/log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <utility>

namespace kelmora {

LogCapture::LogCapture() {
    _previous = Log::Redirect([this](Log::Severity severity, std::string_view line) {
        constexpr std::string_view prefix = "Unhandled error: ";
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
        if (line.starts_with(prefix)) {
            // "Unhandled error: boom" is kept as "boom", whatever its severity.
            _unhandled.emplace_back(line.substr(prefix.size()));
        } else if (severity == Log::Severity::Error) {
            _errors.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    // Put back first, so that lines logged from here on no longer go to the lists read below.
    Log::Redirect(std::move(_previous));
    for (const std::string& message : _unhandled) {
        ADD_FAILURE() << "Unhandled error: " << message;
    }
    // Without a call of `FailOnErrorsBut` other error lines pass; an empty list lets none pass.
    if (_allowedErrors) {
        for (const std::string& line : _errors) {
            const auto isInLine = [&](const AllowedError& allowed) {
                return line.find(allowed.Text) != std::string::npos;
            };
            if (std::ranges::none_of(*_allowedErrors, isInLine)) {
                ADD_FAILURE() << "Error line: " << line;
            }
        }
    }
    // Comes last, so that the failures added above print the log too.
    if (testing::Test::HasFailure()) {
        for (const std::string& line : _lines) {
            std::cerr << "  log: " << line << '\n';
        }
    }
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

int LogCapture::Count(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

void LogCapture::FailOnErrorsBut(std::vector<AllowedError> allowed) {
    const std::scoped_lock lock(_mutex);
    // The views in `allowed` are read in the destructor, so their text must outlive the capture.
    _allowedErrors = std::move(allowed);
}

std::vector<std::string> LogCapture::TakeUnhandled() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_unhandled, {});
}

} // namespace kelmora
