#pragma once

#include <string>

namespace kelmora {

/// How whole numbers are written.
struct Culture {
    std::string Name;
    std::string NumberGroupSeparator;
    int NumberGroupSize = 3;
    std::string NegativeSign = "-";
};

namespace CultureSettings {

inline Culture GetDefaultCulture() {
    return {.Name = "en-US", .NumberGroupSeparator = " "};
}

/// That of all grouped numbers, whatever the device's language.
inline Culture PresentationCulture = GetDefaultCulture();

} // namespace CultureSettings

} // namespace kelmora
