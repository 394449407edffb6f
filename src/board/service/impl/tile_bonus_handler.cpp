/*
 * Grants, shows and pays out the bonuses that landmarks put on tiles. The saved record holds what
 * was granted and claimed; Show and ShowUpgradeReward bring it up to date from the catalogue, then
 * Place puts a pile on the tile or swaps the tile for a doubled form. On landing, the Get...Bonus
 * methods go through Claim, which marks the record, saves it and clears the visual.
 * _instantiatedProps maps a tile index to its pile only; a doubled tile has no entry there.
 */
#include "board/service/impl/tile_bonus_handler.hpp"

#include "board/props/tile_bonus_prop.hpp"
#include "board/service/current_board.hpp"
#include "board/service/impl/current_area.hpp"
#include "board/tiles/tile.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/motion/delay.hpp"
#include "quiz/popup/tile_quiz_popup_context.hpp"

namespace kelmora {

namespace {

constexpr float SHOT_SCALE = 0.15f;
constexpr float SHOT_RISE = 0.55f;
// The shot flies in two halves, up and down, so the whole flight takes 0.5 seconds.
constexpr float HALF_SHOT_SECONDS = 0.25f;

using Bonuses = std::vector<std::shared_ptr<TileBonus>>;

// The list is a copy but its pointers are the record's own: erasing from it leaves the record
// alone, while setting IsClaimed through it changes the record. Null entries are dropped so that
// callers can dereference freely.
Bonuses RecordedBonuses() {
    Bonuses bonuses = SavedStats::Record()->AreaInfo.TileBonuses;
    std::erase(bonuses, nullptr);
    return bonuses;
}

// A permanent bonus stays live after a claim and can pay again.
bool IsLive(const TileBonus& bonus) {
    return bonus.IsPermanent || !bonus.IsClaimed;
}

// With several bonuses on one tile, the first live one in record order wins; a spent one before it
// is passed over.
std::shared_ptr<TileBonus> LiveBonusOn(int tileIndex) {
    const Bonuses bonuses = RecordedBonuses();
    const auto isLiveThere = [&](const auto& bonus) { return bonus->TileIndex == tileIndex && IsLive(*bonus); };
    const auto found = std::ranges::find_if(bonuses, isLiveThere);
    return found != bonuses.end() ? *found : nullptr;
}

std::shared_ptr<const TileBonus> GetTileBonus(const std::string& upgradeId) {
    const auto upgrade = FindInCurrentArea(upgradeId);
    return upgrade ? upgrade->TileBonus : nullptr;
}

// Leaves out IsClaimed, so that a spent bonus still matches its offer and is not granted a second
// time.
bool IsSameOffer(const TileBonus& a, const TileBonus& b) {
    return a.TileIndex == b.TileIndex && a.Reward == b.Reward && a.IsPermanent == b.IsPermanent;
}

/// Gives the record one bonus for each of these landmarks that has one, unless it is there, claimed or not. The record
/// gets copies, so that a claim never marks the catalogue.
void RecordBonusesOf(const std::vector<std::string>& upgradeIds) {
    // Each held bonus can answer for one offer only, so a match is struck off. If two landmarks
    // offer the same bonus and the record holds one, the first landmark uses it up and the second
    // is granted its own.
    Bonuses unmatched = RecordedBonuses();
    for (const std::string& upgradeId : upgradeIds) {
        const auto offered = GetTileBonus(upgradeId);
        if (!offered) {
            continue;
        }
        const auto held = std::ranges::find_if(unmatched, [&](auto& bonus) { return IsSameOffer(*bonus, *offered); });
        if (held != unmatched.end()) {
            unmatched.erase(held);
            continue;
        }
        // Built from the three offer fields alone, so no claim mark is carried over.
        const TileBonus granted{offered->TileIndex, offered->Reward, offered->IsPermanent};
        SavedStats::Record()->AreaInfo.TileBonuses.push_back(std::make_shared<TileBonus>(granted));
        SavedStats::Commit();
    }
}

BoardAssetType DoubledForm(TileType tile) {
    switch (tile) {
    case TileType::Start: return BoardAssetType::DoubleHomeTile;
    case TileType::DurovodIzavo: return BoardAssetType::DoubleTouristClashTile;
    default: return BoardAssetType::DoubleCountryTile;
    }
}

std::shared_ptr<Template> VisualOf(RewardType reward, TileType tile) {
    switch (reward) {
    case RewardType::Coins: return CurrentBoard()->LoadAsset(BoardAssetType::CoinPile);
    case RewardType::Tickets: return CurrentBoard()->LoadAsset(BoardAssetType::TicketPile);
    case RewardType::RewardMultiplier: return CurrentBoard()->LoadAsset(DoubledForm(tile));
    // Null tells Place that this reward has nothing to show.
    default: return nullptr;
    }
}

std::optional<std::string> DoubledDescriptionOf(TileType type) {
    switch (type) {
    case TileType::DurovodIzavo: return "Answer all questions correctly for double reward and share the prize!";
    case TileType::Countries: return "Match the country to its outline and double your reward!";
    case TileType::Start: return "Land here for extra travel coins and kick off with a doubled reward!";
    default: return std::nullopt;
    }
}

void AddToEmptyTile(const Reward& reward, RewardBundle& bundle) {
    const auto amount = static_cast<float>(reward.Amount);
    float factor = 0;
    if (reward.Type == RewardType::Tickets) {
        bundle.SetTickets(SaturatingAdd(bundle.Tickets(), reward.Amount));
    } else if (bundle.BaseCoins() != 0 && reward.Type == RewardType::Coins) {
        factor = amount / static_cast<float>(bundle.BaseCoins()) + 1;
    } else if (bundle.BaseCoins() != 0 && reward.Type == RewardType::RewardMultiplier) {
        factor = amount;
    }
    if (factor > 0) {
        bundle.SetBonus(CoinBonusType::TileBonus, factor);
    }
}

} // namespace

// The trail's sequence is made with this object as its owner, so it ends here too, and its OnKill
// removes the shot from the scene.
void TileBonusHandler::Cleanup() {
    Tween::KillOwnedBy(this);
}

void TileBonusHandler::Show() {
    Cleanup();
    // Empties the map before the new props are placed, since PlaceProp skips a tile that still has
    // an entry. A prop may already be gone, hence the test.
    for (const auto& [tileIndex, prop] : std::exchange(_instantiatedProps, {})) {
        if (prop) {
            prop->Destroy();
        }
    }
    // A purchase is saved at once, its bonus only after the reveal: the game may have ended in between.
    RecordBonusesOf(SavedStats::Record()->AreaInfo.UnlockedUpgrades);
    for (const auto& bonus : RecordedBonuses()) {
        if (IsLive(*bonus)) {
            Place(*bonus, std::nullopt);
        }
    }
}

void TileBonusHandler::ShowUpgradeReward(const std::string& upgradeId, bool animate) {
    const auto bonus = GetTileBonus(upgradeId);
    if (!bonus) {
        return;
    }
    // Matching needs the whole list of purchases. If A and B offer the same bonus and only A's is
    // recorded, B alone would match A's entry and get nothing. Taking the id out and adding it
    // once at the end covers it whether or not the purchase is in the record yet, without counting
    // it twice.
    std::vector<std::string> bought = SavedStats::Record()->AreaInfo.UnlockedUpgrades;
    std::erase(bought, upgradeId);
    bought.push_back(upgradeId);
    RecordBonusesOf(bought);
    Place(*bonus, animate ? std::optional(CurrentBoard()->Upgrades()->GetUpgradePosition(upgradeId)) : std::nullopt);
}

bool TileBonusHandler::HasTileBonus(const std::string& upgradeId) const {
    return GetTileBonus(upgradeId) != nullptr;
}

std::optional<RewardType> TileBonusHandler::TryGetRewardType(int tileIndex) const {
    const auto bonus = LiveBonusOn(tileIndex);
    if (!bonus || !bonus->Reward) {
        return std::nullopt;
    }
    const RewardType type = bonus->Reward->Type;
    // A multiplier swaps the tile and never has a prop, so the record is enough. Coins and tickets
    // count only once their pile stands on the tile, not while the trail is still on its way.
    const bool counts = type == RewardType::RewardMultiplier || _instantiatedProps.contains(tileIndex);
    return counts ? std::optional(type) : std::nullopt;
}

std::string TileBonusHandler::GetBonusDescription(const Tile& tile, std::string defaultDescription) const {
    const bool hasBonus = _instantiatedProps.contains(tile.TileIndex()) || LiveBonusOn(tile.TileIndex());
    // The default text also serves a tile type that has no doubled text of its own.
    return hasBonus ? DoubledDescriptionOf(tile.GetTileType()).value_or(defaultDescription) : defaultDescription;
}

// Claims first, so calling this spends the bonus. The bundle is changed in place and the same
// pointer comes back; it may be null only if there is nothing to add.
std::shared_ptr<RewardBundle> TileBonusHandler::GetEmptyTileBonus(int tileIndex, std::shared_ptr<RewardBundle> bundle) {
    if (const auto reward = Claim(tileIndex)) {
        AddToEmptyTile(*reward, Require(bundle));
    }
    return bundle;
}

std::shared_ptr<RewardBundle> TileBonusHandler::GetHomeTileBonus(int tileIndex, std::shared_ptr<RewardBundle> bundle) {
    if (const auto factor = ClaimMultiplier(tileIndex)) {
        Require(bundle).SetBonus(CoinBonusType::TileBonus, static_cast<float>(*factor));
    }
    return bundle;
}

int TileBonusHandler::GetTouristClashTileBonus(int tileIndex, int chestAmount) {
    // With no multiplier the chest is unchanged; a multiplier of 2 turns 150 into 300. The product
    // is formed as a double, so it cannot overflow int before the conversion.
    return TruncateToInt(static_cast<double>(chestAmount) * ClaimMultiplier(tileIndex).value_or(1));
}

std::shared_ptr<TileQuizPopupContext>
TileBonusHandler::GetQuizTileBonus(std::shared_ptr<TileQuizPopupContext> popupContext, int tileIndex) {
    if (const auto factor = ClaimMultiplier(tileIndex)) {
        Require(popupContext).TileBonusMultiplier = *factor;
    }
    return popupContext;
}

void TileBonusHandler::Place(const TileBonus& bonus, std::optional<Vec3> trailStart) {
    const auto board = CurrentBoard();
    const int index = bonus.TileIndex;
    const Ref<Tile> tile = board->Tiles()->GetTile(index);
    // One null covers three cases: no such tile, no reward, or a reward without a visual. The
    // later code can then rely on both the tile and the reward.
    const auto visual = tile && bonus.Reward ? VisualOf(bonus.Reward->Type, tile->GetTileType()) : nullptr;
    if (!visual) {
        return;
    }
    // Without a trail the delay stays 0 and the camera and pawn are left alone, as when Show sets
    // up the board.
    float delay = 0;
    bool isUnderPawn = false;
    if (trailStart) {
        delay = AnimateShootingTrail(*trailStart, tile->GetFootPosition());
        // Noted at launch, so that a pawn already on the tile jumps once the bonus has been placed
        // beneath it.
        isUnderPawn = board->Pin()->GetCurrentTileIndex() == index;
        board->Camera()->SetFollowTarget(tile->GetNode(), false);
    }
    // Captures the reward by value, because the bonus reference may not last until the delay ends;
    // the shared pointer keeps the visual's template alive as well.
    Delay::For(this, delay).OnComplete([this, index, reward = *bonus.Reward, visual, isUnderPawn] {
        if (reward.Type == RewardType::RewardMultiplier) {
            CurrentBoard()->Tiles()->ReplaceTile(index, visual);
        } else {
            PlaceProp(*visual, index, reward.Amount);
        }
        if (isUnderPawn) {
            CurrentBoard()->Pin()->Jump();
        }
    });
}

void TileBonusHandler::PlaceProp(const Template& pile, int tileIndex, int amount) {
    // One pile per tile: a further one is not placed, and the first keeps its amount.
    if (_instantiatedProps.contains(tileIndex)) {
        return;
    }
    const Ref<Tile> tile = CurrentBoard()->Tiles()->GetTile(tileIndex);
    const Ref<Node> prop = pile.Instantiate(&tile->GetNode(), tile->GetFootPosition(), NO_ROTATION);
    // The visible tile may be in the middle of a bounce, of which the prop must keep nothing.
    prop->SetParent(tile->GetChildTileTransform(), Keep::Local);
    if (const auto bonusProp = prop->Get<TileBonusProp>()) {
        bonusProp->SetAmount(amount);
    }
    _instantiatedProps.emplace(tileIndex, prop);
}

// Gives the flight time, which Place uses as its delay so that the bonus appears as the shot
// lands. Without a trail asset it gives 0 and the bonus comes with no wait for a flight.
float TileBonusHandler::AnimateShootingTrail(Vec3 start, Vec3 end) {
    const auto trail = CurrentBoard()->LoadAsset(BoardAssetType::ShootingTrail);
    if (!trail) {
        return 0;
    }
    const Ref<Node> shot = trail->Instantiate({}, start, NO_ROTATION);
    shot->SetLocalScale(SHOT_SCALE);
    // The midpoint, lifted: from (0, 0, 0) to (2, 0, 0), with y as up, the peak is (1, 0.55, 0).
    const Vec3 peak = Lerp(start, end, 0.5f) + AXIS_UP * SHOT_RISE;
    // Only one trail flies at a time; killing the earlier sequence also destroys its shot.
    _shootingTrailSequence.Kill();
    _shootingTrailSequence = Sequence(this)
                                 .Append(Tween::Move(shot, peak, HALF_SHOT_SECONDS).Eased(Ease::Linear))
                                 .Append(Tween::Move(shot, end, HALF_SHOT_SECONDS).Eased(Ease::Linear))
                                 .OnKill([shot] {
                                     // The node may have gone before the sequence ends, for
                                     // example with the scene.
                                     if (shot) {
                                         shot->Destroy();
                                     }
                                 });
    return 2 * HALF_SHOT_SECONDS;
}

std::optional<Reward> TileBonusHandler::Claim(int tileIndex) {
    const auto bonus = LiveBonusOn(tileIndex);
    if (!bonus) {
        return std::nullopt;
    }
    // Marks the record's own object through the shared pointer, so the Commit that follows has the
    // claim to save.
    bonus->IsClaimed = true;
    SavedStats::Commit();
    // A permanent bonus keeps its pile or doubled tile for the next landing.
    if (!bonus->IsPermanent) {
        RemoveVisual(tileIndex);
    }
    return bonus->Reward;
}

std::optional<int> TileBonusHandler::ClaimMultiplier(int tileIndex) {
    const auto reward = Claim(tileIndex);
    // Gives the factor only for a multiplier, so callers can treat an empty result as no change.
    return reward && reward->Type == RewardType::RewardMultiplier ? std::optional(reward->Amount) : std::nullopt;
}

void TileBonusHandler::RemoveVisual(int tileIndex) {
    // Takes the entry out of the map at once, so the tile counts as free for a new pile even
    // before the old one has gone.
    const auto entry = _instantiatedProps.extract(tileIndex);
    if (entry.empty() || !entry.mapped()) {
        // No entry means that the bonus was shown as a swapped tile, so the original tile is put
        // back. An entry whose node has already gone takes the same path.
        CurrentBoard()->Tiles()->RestoreTile(tileIndex);
    } else if (const auto prop = entry.mapped()->Get<TileBonusProp>()) {
        prop->Hide();
    } else {
        entry.mapped()->Destroy();
    }
}

} // namespace kelmora
