#pragma once

/// Turns SIGINT and SIGTERM into a flag, so that the program can end in good order.
namespace kelmora::QuitSignals {

/// From now on a signal also interrupts a blocking read.
void Catch();
bool WasReceived();

} // namespace kelmora::QuitSignals
