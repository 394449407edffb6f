/*
 * Holds the parts of the retry loop that don't depend on its result type: sorting errors into
 * retryable and final ones, and timing the pauses.
 */
#include "backend/network/request_helper.hpp"

#include "engine/core/random.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/logging/logger.hpp"
#include "platform/http/http_message.hpp"

#include <cmath>

namespace kelmora::RequestHelper::detail {
namespace {

constexpr int MIN_JITTER_MS = 100;
constexpr int MAX_JITTER_MS = 499;

} // namespace

bool ReportFailedAttempt(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled& timeout) {
        Logger().Error("#Networking# ExponentialBackoff request timeout", timeout);
        return true;
    } catch (const std::exception& failure) {
        Logger().Error("#Networking# ExponentialBackoff", failure);
        return dynamic_cast<const HttpRequestError*>(&failure) != nullptr;
    }
}

Task<> PauseAfterAttempt(int attempt, int baseDelayMs) {
    // `ldexp` multiplies the base by two to the power of `attempt`: 1000 ms gives 1000, 2000, then
    // 4000, each plus 100 to 499 ms of jitter.
    const double milliseconds = std::ldexp(baseDelayMs, attempt) + Random::Range(MIN_JITTER_MS, MAX_JITTER_MS + 1);
    return Wait::RealSeconds(milliseconds / 1000);
}

void ReportMaxRetriesReached() {
    Logger().Error("#Networking# ExponentialBackoff max retries reached. Request failed.");
}

} // namespace kelmora::RequestHelper::detail
