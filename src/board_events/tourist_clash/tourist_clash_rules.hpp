#pragma once

#include "world/co_explorers/ix_co_explorer.hpp"

/// Who stays in the contest, and for how much. The others do not play along: their latest results stand for them.
namespace kelmora::TouristClashRules {

using Players = std::vector<IxCoExplorerGroupMember>;

/// One chest for each who is expected to win, the player among them; so a winner's share comes to one chest.
int Pot(const Players& players, int chest);
int Share(int pot, const Players& remaining);

bool IsFinalRound(int roundIndex);
/// Those who got the round right, in their order. Of too many after the final, the player and the first others.
Players Survivors(Players players, int roundIndex, bool playerWasRight);

} // namespace kelmora::TouristClashRules
