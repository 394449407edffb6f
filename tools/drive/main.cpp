/*
 * Runs commands from standard input, one per line, against a single game until it quits, a quit
 * signal arrives or input ends.
 */
#include "platform/quit_signals.hpp"
#include "tools/drive/commands.hpp"

#include <iostream>

namespace kelmora {
namespace {

void Drive(const Options& options) {
    Driver driver(options);
    std::string line;
    while (!driver.HasQuit() && !QuitSignals::WasReceived() && std::getline(std::cin, line)) {
        // The flush in std::endl lets a piped caller read each answer before sending its next
        // command.
        std::cout << RunCommand(driver, line) << std::endl;
    }
}

} // namespace
} // namespace kelmora

int main(int argc, char** argv) {
    return kelmora::RunProgram(kelmora::RunMode::Driven, std::span(argv, argc), kelmora::Drive);
}
