#pragma once

#include <string>

namespace kelmora {

/// An adjective, a noun and three digits: "JoyfulOasis007".
std::string GenerateScreenName();

} // namespace kelmora
