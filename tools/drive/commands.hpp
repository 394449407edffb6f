#pragma once

#include "tools/drive/driver.hpp"

namespace kelmora {

/// Carries out one line of kelmora-drive's input, and gives the answer: a line of JSON, without its end. A bad command
/// changes nothing and is answered with an error.
std::string RunCommand(Driver& driver, std::string_view line);

} // namespace kelmora
