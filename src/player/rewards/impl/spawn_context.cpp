/*
 * Splits an amount into equal steps, then turns the number of arrived steps into the value to
 * show.
 */
#include "player/rewards/impl/spawn_context.hpp"

namespace kelmora {

namespace {

constexpr int USUAL_MOST_STEPS = 50;
constexpr int COINS_PER_STEP = 250;
constexpr float STAGGER_SECONDS = 0.5f;

} // namespace

// Members initialise in declaration order, so each can use those above it: 600 coins give 250 per
// step, then 3 steps.
SpawnContext::SpawnContext(RewardType type, int amount, int finalValue, Vec2 start, Vec2 end, float spawnLineWidth)
    : Type(type),
      Start(start),
      End(end),
      FinalValue(finalValue),
      InitialValue(TruncateToInt(static_cast<double>(finalValue) - amount)),
      AmountPerStep(std::max(type == RewardType::Coins ? COINS_PER_STEP : 1, amount / USUAL_MOST_STEPS)),
      Steps(std::max(TruncateToInt(std::ceil(static_cast<double>(amount) / AmountPerStep)), 1)),
      DelayStep(STAGGER_SECONDS / static_cast<float>(Steps)),
      Direction(Normalized(end - start)),
      Perpendicular(Direction.y, -Direction.x),
      HalfSpawnLineWidth(spawnLineWidth / 2),
      LineWidthStep(HalfSpawnLineWidth / static_cast<float>(Steps)) {}

int SpawnContext::ValueAfter(int arrived) const {
    // The last step may overshoot: from 400 to 1000, three arrivals of 250 make 1150, cut to 1000.
    const int value = TruncateToInt(InitialValue + static_cast<double>(AmountPerStep) * arrived);
    return std::min(std::max(value, 0), FinalValue);
}

} // namespace kelmora
