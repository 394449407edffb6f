/*
 * Names the themes and describes them for reflection; both lists have to match.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

enum class ThemeName { Default, Purple, LightBlue, DarkBlue, LightBlueWithGreenTimer, Pink };
BOOST_DESCRIBE_ENUM(ThemeName, Default, Purple, LightBlue, DarkBlue, LightBlueWithGreenTimer, Pink)

} // namespace kelmora
