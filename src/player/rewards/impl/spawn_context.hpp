#pragma once

#include "player/rewards/reward.hpp"

namespace kelmora {

/// How one flight of coins or tickets is dealt out to pictures, and where the dealing stands. Whatever the amount,
/// there are fewer than a hundred pictures, and they all set off within half a second.
struct SpawnContext {
    SpawnContext(RewardType type, int amount, int finalValue, Vec2 start, Vec2 end, float spawnLineWidth);

    /// What the counter shows once that many pictures have arrived.
    int ValueAfter(int arrived) const;
    /// Moves the count on by one picture's share, whichever picture it was: they land in no fixed order.
    int Arrive() { return ValueAfter(++Arrived); }

    RewardType Type;
    Vec2 Start;
    Vec2 End;
    int FinalValue;
    int InitialValue;
    int AmountPerStep;
    int Steps;
    float DelayStep;
    Vec2 Direction;
    Vec2 Perpendicular;
    float HalfSpawnLineWidth;
    float LineWidthStep;
    float CurrentLineWidthStep = 0;
    float CurrentDelay = 0;
    int Arrived = 0;
};

} // namespace kelmora
