/*
 * Makes up a screen name by joining one word from each of two lists and a zero-padded number.
 * Nothing checks a name against earlier ones, so two calls may give the same name.
 */
#include "player/user/impl/screen_name_generator.hpp"

#include "engine/core/random.hpp"

#include <fmt/format.h>

#include <array>

namespace kelmora {

namespace {

// clang-format off
constexpr std::array ScreenNameGeneratorAdjectives = {
    "Joyful", "Sunny", "Blissful", "Radiant", "Cheerful", "Sparkling", "Playful", "Enchanting", "Delightful",
    "Vibrant", "Glowing", "Cool", "Breezy", "Uplifting", "Lush", "Grinning", "Lively", "Urban", "Infinite",
    "Majestic", "Epic", "Mystic", "Festive", "Soothing", "Gleeful", "Beaming", "Fancy", "Sparkling", "Merry",
    "Mountainous", "Coastal", "Arid", "Tropical", "Rural", "Hilly", "Continental", "Oceanic", "Icy", "Forested",
    "Equatorial", "Sandy", "Rocky", "Rainy", "Dry", "Temperate", "Volcanic", "Polar", "Snowy", "Windy", "Foggy",
    "Modern", "Ancient", "Popular"};

// The longest words in both lists have 11 letters, as in "Mountainous" and "Archipelago", so a
// name has at most 11 + 11 + 3 = 25 characters. A longer word raises that limit.
constexpr std::array ScreenNameGeneratorNouns = {
    "Oasis", "Horizon", "Archipelago", "Plateau", "Delta", "Canyon", "Citadel", "Tundra", "Island", "Mirage",
    "Peninsula", "Fjord", "Chasm", "Atoll", "Field", "Savanna", "Reef", "Vale", "Citadel", "Promenade", "Summit",
    "Dune", "Quay", "Abyss", "Pinnacle", "Zenith", "Mountain", "Ocean", "Desert", "River", "Valley", "Glacier",
    "Volcano", "Prairie", "Forest", "Steppe", "Gorge", "Lake", "Marsh", "Peak", "Gulf", "Waterfall", "Cliff",
    "Meadow", "Bog", "Hill", "Stream", "Beach", "City", "Town", "Landmark", "Statue", "Park", "Bridge", "Tunnel",
    "Street", "Road"};
// clang-format on

constexpr int HIGHEST_NUMBER = 999;

} // namespace

// The number runs from 1 to 999, with one added because the range leaves out its upper end.
// Padding keeps it at three digits: 42 becomes "042".
std::string GenerateScreenName() {
    const char* adjective = Random::Pick(ScreenNameGeneratorAdjectives);
    const char* noun = Random::Pick(ScreenNameGeneratorNouns);
    return fmt::format("{}{}{:03}", adjective, noun, Random::Range(1, HIGHEST_NUMBER + 1));
}

} // namespace kelmora
