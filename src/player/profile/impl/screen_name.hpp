#pragma once

#include <string>

namespace kelmora {

/// Trims the name, and then takes the invisible characters out of it. Gives `fallback` when nothing is left.
std::string SanitizeScreenName(std::string_view name, std::string fallback);

} // namespace kelmora
