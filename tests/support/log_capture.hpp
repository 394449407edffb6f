#pragma once

#include "engine/core/log.hpp"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kelmora {

/// An error line that a test allows, found by a part of its text, and why it is right that the game logs it.
struct AllowedError {
    std::string_view Text;
    std::string_view Reason;
};

/// Collects the log while it lives. In the end it fails the test for each unhandled error that the test did not take,
/// and prints the log of a failed test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;
    /// How many lines hold that text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear();

    /// The messages of the unhandled errors since the last call, which are thereby expected.
    std::vector<std::string> TakeUnhandled();

    /// Makes every other error line, from the start of the capture to its end, fail the test too.
    void FailOnErrorsBut(std::vector<AllowedError> allowed);

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _unhandled;
    /// The error lines that are not unhandled errors; `Clear` keeps them.
    std::vector<std::string> _errors;
    std::optional<std::vector<AllowedError>> _allowedErrors;
    Log::Sink _previous;
};

} // namespace kelmora
