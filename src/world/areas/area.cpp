/*
 * Builds and takes apart landmark ids of the form area_place, and finds the landmark that follows
 * another in an area's list.
 */
#include "world/areas/area.hpp"

namespace kelmora {

namespace {

// Takes the whole id as well as the piece, so that the error names the text the caller passed.
int NumberIn(std::string_view piece, std::string_view id) {
    const auto number = ParseNumber<int>(piece);
    if (!number) {
        throw std::invalid_argument(fmt::format("\"{}\" is no landmark id.", id));
    }
    return *number;
}

} // namespace

int Upgrade::GetUpgradeId() const {
    return Area::ExtractUpgradeWithoutAreaId(Id);
}

std::shared_ptr<Upgrade> Area::GetNextUpgrade(std::string_view currentId) const {
    const auto current =
        std::ranges::find_if(Upgrades, [&](const auto& upgrade) { return upgrade && upgrade->Id == currentId; });
    // The distance to the end is 0 for an unknown id and 1 for the last landmark; both give null.
    return Upgrades.end() - current > 1 ? *std::next(current) : nullptr;
}

std::string Area::BuildId(std::string_view name) {
    // "Upgrade_2_1" becomes "2_1".
    return ReplaceAll(name, "Upgrade_", "");
}

std::string Area::BuildId(int areaId, int upgradeId) {
    return fmt::format("{}_{}", areaId, upgradeId);
}

int Area::ExtractUpgradeWithoutAreaId(std::string_view id) {
    // "3_2" gives 2 here and 3 in ExtractAreaIdWithoutUpgrade.
    return NumberIn(Split(id, '_').back(), id);
}

int Area::ExtractAreaIdWithoutUpgrade(std::string_view id) {
    return NumberIn(Split(id, '_').front(), id);
}

} // namespace kelmora
