#pragma once

namespace kelmora {

struct TicketGenerationState {
    bool IsAtMax() const { return Current >= Max; }
    /// Seconds until the running period ends; 0 when none runs.
    int TimeLeft() const;

    int Current = 0;
    int Max = 0;
    /// The tickets that each period brings, and its length in seconds.
    int GenerationAmount = 0;
    int GenerationInterval = 0;
    /// The Unix second at which the running period began; 0 while none runs.
    int LastGenerationTimestamp = 0;
};

/// The arithmetic of tickets coming back over time. It keeps no clock and touches no record: its driver ticks it and
/// reads the state back.
class TicketGenerationSystem {
public:
    void Initialize(const TicketGenerationState& state) { State = state; }
    /// Turns the time that has passed into whole periods. The rest counts on, until the maximum is reached.
    void Tick();

    TicketGenerationState State;
};

} // namespace kelmora
