#pragma once

#include <string>

/// Numbers as the player reads them.
namespace kelmora::IntExtensions {

/// "1 234 567".
std::string ToPresentation(int value);
/// "999", "1K", "1.9K", "2.5M", "2.1B": cut after one decimal, never rounded up.
std::string ToMoneyPresentation(int amount);
/// "1.9" for 1.99, and "2" for 2.05.
std::string TruncateAndFormat(float value);
/// "1234 km".
std::string ToDistancePresentation(int kilometers);
/// "12.34 s".
std::string ToTimePresentation(int milliseconds);

} // namespace kelmora::IntExtensions
