#pragma once

#include "engine/core/log.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace kelmora {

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

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _unhandled;
    Log::Sink _previous;
};

} // namespace kelmora
