/*
 * Turns whole numbers into display text: grouped, shortened, as a distance or as a time.
 */
#include "frame/presentation/int_extensions.hpp"

#include "frame/presentation/culture_settings.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace kelmora::IntExtensions {

namespace {

struct MoneyUnit {
    int64_t Amount;
    const char* Suffix;
};

// Largest first, because the first unit that fits is taken.
constexpr std::array<MoneyUnit, 3> MONEY_UNITS{{{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}}};

// Single precision on purpose: in double precision 1300 would come out as "1.2K".
std::string ShortMoney(int64_t amount) {
    for (const MoneyUnit& unit : MONEY_UNITS) {
        if (amount >= unit.Amount) {
            return TruncateAndFormat(static_cast<float>(amount) / static_cast<float>(unit.Amount)) + unit.Suffix;
        }
    }
    return std::to_string(amount);
}

} // namespace

std::string ToPresentation(int value) {
    const Culture& culture = CultureSettings::PresentationCulture;
    // Widened before abs, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(int64_t{value}));
    const int groupSize = culture.NumberGroupSize;
    // Works from the right, so insertions don't shift the gaps still to come: 1234567 gets gaps at
    // 4 and 1. A group size of 0 means no grouping, and the check also keeps the loop from running
    // forever.
    for (auto gap = std::ssize(digits) - groupSize; gap > 0 && groupSize > 0; gap -= groupSize) {
        digits.insert(gap, culture.NumberGroupSeparator);
    }
    return value < 0 ? culture.NegativeSign + digits : digits;
}

std::string ToMoneyPresentation(int amount) {
    // Shortens the magnitude, so negative amounts are cut towards 0: -1990 gives "-1.9K".
    return amount < 0 ? "-" + ShortMoney(-int64_t{amount}) : ShortMoney(amount);
}

std::string TruncateAndFormat(float value) {
    const float truncated = std::floor(value * 10) / 10;
    return fmt::format("{:.{}f}", truncated, std::fmod(truncated, 1.0f) != 0 ? 1 : 0);
}

std::string ToDistancePresentation(int kilometers) {
    return fmt::format("{0} km", kilometers);
}

std::string ToTimePresentation(int milliseconds) {
    // Hundredths are cut, not rounded: 12345 gives 345 / 10 = 34, so "12.34 s".
    return fmt::format("{}.{:02} s", milliseconds / 1000, std::abs(milliseconds % 1000) / 10);
}

} // namespace kelmora::IntExtensions
