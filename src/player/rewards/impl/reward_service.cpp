/*
 * Pays reward bundles into the progression record and plays the flights of coins and tickets that
 * go with them. `ProcessReward` builds the animation from the balance before the payment and then
 * pays at once, without waiting for a picture to land. The pictures of a flight share one context,
 * and their arrivals raise the signals that carry the counted value. Starts that were announced
 * are remembered until their end is raised, also when the animation is cut short. `Setup` has to
 * supply the spawn point before anything can fly.
 */
#include "player/rewards/impl/reward_service.hpp"

#include "board/props/step_reward.hpp"
#include "engine/core/cosmetic_random.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/ui/ui_space.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/components/reward_particle.hpp"
#include "player/store/store_service.hpp"
#include "ui/widgets/wallet_widget.hpp"

namespace kelmora {

namespace {

struct Span {
    float Draw() const { return CosmeticRandom::Range(Min, Max); }

    float Min;
    float Max;
};

// A negative draw can bring a picture's delay below 0, which `Launch` cuts off.
constexpr Span JITTER_SECONDS{-0.05f, 0.05f};
constexpr Span PUSH_SECONDS{0.5f, 0.8f};
constexpr Span FLIGHT_SECONDS{0.6f, 0.8f};
constexpr Span FADE_SECONDS{0.05f, 0.1f};

constexpr double HIT_EFFECT_SECONDS = 2;
constexpr Vec3 HIT_PUNCH{1, 1, 0};

/// Between two floating amounts, as a share of the height of the one above.
constexpr float SIGN_GAP = 0.15f;
constexpr float HIT_PUNCH_SECONDS = 0.2f;

// The order matters: the maximum rises before the top-up, and the bundle's own tickets come on
// top. With 10 of 25 tickets, a bundle that raises the maximum to 40, tops up and brings 5 leaves
// 45.
void UpdateProgression(const RewardBundle& bundle) {
    const auto service = Services::Get<IProgressionService>();
    const std::shared_ptr<UserProgression> progression = service->Get();
    UserProgression& record = Require(progression);
    record.SetIfPositive(StatsType::MaxTickets, bundle.IncreaseMaximumTicketsTo());
    record.SetIfPositive(StatsType::MaxMultiplier, bundle.IncreaseMultiplierTo());
    // Replaces the turns still to be walked instead of adding to them; 0 leaves them alone.
    record.SetIfPositive(StatsType::BackwardTurns, bundle.BackwardTurns());
    if (bundle.TopUpTickets() && record.Value(StatsType::Tickets) < record.Value(StatsType::MaxTickets)) {
        record.Set(StatsType::Tickets, record.Value(StatsType::MaxTickets));
    }
    record.Update(StatsType::Coins, bundle.CoinsWithAllBonuses());
    record.Update(StatsType::Tickets, bundle.Tickets());
    service->Update(progression);
}

// Negative when the player holds more than the maximum, so callers test for a value above 0.
int MissingTickets(const UserProgression& progression) {
    const double maxTickets = progression.Value(StatsType::MaxTickets);
    return TruncateToInt(maxTickets - progression.Value(StatsType::Tickets));
}

void StopPunching(const Ref<RectTransform>& target) {
    if (target) {
        Tween::KillOn(target);
        // A punch killed halfway leaves the target at an in-between scale.
        target->GetNode().SetLocalScale(1);
    }
}

} // namespace

void RewardService::ProcessReward(std::shared_ptr<RewardBundle> rewardBundle, bool animateCoins, bool animateTickets) {
    if (!rewardBundle) {
        return;
    }
    if (animateCoins || animateTickets) {
        const std::shared_ptr<UserProgression> progression = Services::Get<IProgressionService>()->Get();
        // The earlier reward is already in the record, so cutting its animation short loses
        // nothing but the pictures.
        CancelRewardAnimations();
        _mainRewardSequence = Sequence(this);
        _mainRewardSequence.OnComplete([this] { CancelRewardAnimations(); });
        if (animateCoins && _spawnPoint) {
            ProcessCoins(*rewardBundle, Require(progression));
        }
        if (animateTickets && _spawnPoint) {
            ProcessTickets(*rewardBundle, Require(progression));
        }
    }
    // Must follow the building of the flights, which add the amount to the balance they read: 100
    // coins and a reward of 50 count up to 150, but would count to 200 after the payment.
    UpdateProgression(*rewardBundle);
}

void RewardService::Setup(Ref<RectTransform> coinTarget, Ref<RectTransform> ticketTarget, Ref<Node> spawnPoint,
                          Ref<Camera> viewCamera) {
    _coinTarget = std::move(coinTarget);
    _ticketTarget = std::move(ticketTarget);
    _spawnPoint = spawnPoint ? spawnPoint : Ref(&_canvasRect->GetNode());
    _camera = std::move(viewCamera);
    // The targets to reset were noted when their flights were built, so the old ones get their
    // scale back although the fields already hold the new ones.
    CancelRewardAnimations();
    _localWalletWidget->Initialise();
    _localStoreButton->SetActive(Services::Get<IStoreService>()->IsStoreFeatureEnabled());
}

// Also runs when the sequence completes. Each list is emptied before it is walked, so a listener
// that calls back into the service doesn't meet the same entries again.
void RewardService::CancelRewardAnimations() {
    _mainRewardSequence.Kill();
    std::ranges::for_each(std::exchange(_punchedTargets, {}), StopPunching);
    for (const Ref<Node>& picture : std::exchange(_flyingPictures, {})) {
        if (picture) {
            picture->Destroy();
        }
    }
    // Raises the ends that the killed sequence can't raise any more. Each is guarded, so that one
    // failing listener doesn't keep the others from their end.
    for (const RewardType type : std::exchange(_unendedAnimations, {})) {
        Guarded([&] { OnRewardAnimationEnded.Raise(type); });
    }
}

void RewardService::SpawnWorldSpaceReward(int reward, Vec3 position, bool withConfetti, bool ignoreCoinsParticles) {
    const auto sign = _stepReward->Instantiate<StepReward>({}, position + AXIS_UP, NO_ROTATION);
    sign->SetContext(std::make_shared<StepRewardContext>(reward, ignoreCoinsParticles));
    if (withConfetti) {
        sign->SpawnConfetti();
    }
    // `ClearOfShownSigns` dereferences each sign in the list, so the destroyed ones must go first.
    std::erase_if(_signs, [](const Ref<StepReward>& shown) { return !shown || !shown->IsShown(); });
    if (const Ref<Camera> camera = Camera::Main()) {
        sign->GetNode().SetPosition(ClearOfShownSigns(*camera, position + AXIS_UP, sign->Extent()));
    }
    // Added after it is placed, or it would have to avoid itself.
    _signs.push_back(sign);
}

// Two amounts that start close together, such as a lap's and then the next tile's, covered each other. Those shown rise
// alike, so what starts apart stays apart.
Vec3 RewardService::ClearOfShownSigns(const Camera& camera, Vec3 at, Vec2 extent) const {
    const std::optional<Rect> start = StepReward::ScreenBox(camera, StepReward::InView(camera, at, extent), extent);
    if (!start) {
        return at;
    }
    std::vector<Rect> others;
    for (const Ref<StepReward>& shown : _signs) {
        if (const auto box = StepReward::ScreenBox(camera, shown->GetNode().Position(), shown->Extent())) {
            others.push_back(*box);
        }
    }
    // From the lowest up, one pass is enough, as a box only moves up and can then meet only later
    // ones. A box of height 100 at 50, with others at 0 to 100 and 110 to 210, moves to 115 and
    // then to 225.
    std::ranges::sort(others, {}, [](const Rect& box) { return box.Min.y; });
    Rect box = *start;
    const float gap = box.Size.y * SIGN_GAP;
    for (const Rect& other : others) {
        const bool isCovering = box.Min.x < other.Max().x && other.Min.x < box.Max().x && box.Min.y < other.Max().y &&
                                other.Min.y < box.Max().y;
        if (isCovering) {
            box.Min.y = other.Max().y + gap;
        }
    }
    // Only the height comes from the moved box; the horizontal place and the depth stay those of
    // the wanted point.
    const Vec3 seen = camera.WorldToScreen(at);
    return camera.ScreenToWorld({seen.x, box.Center().y, seen.z});
}

void RewardService::ProcessCoins(const RewardBundle& bundle, const UserProgression& progression) {
    if (bundle.BaseCoins() > 0) {
        // The start is raised while the sequence is being built, the end when playback gets there.
        // Tickets that fly after coins are therefore announced before the coins have landed.
        RaiseStarted(RewardType::Coins);
        AddFlight(RewardType::Coins, bundle.CoinsWithAllBonuses(), progression);
        AppendEnd(RewardType::Coins);
    }
}

/// One start and end of `Tickets` enclose both flights, so that a ticket counter pauses and resumes once.
void RewardService::ProcessTickets(const RewardBundle& bundle, const UserProgression& progression) {
    // Measured against the maximum before the payment, since the record is changed later.
    const int missing = MissingTickets(progression);
    const bool isAnyFlying = bundle.Tickets() > 0 || (bundle.TopUpTickets() && missing > 0);
    if (isAnyFlying) {
        RaiseStarted(RewardType::Tickets);
    }
    if (bundle.Tickets() > 0) {
        AddFlight(RewardType::Tickets, bundle.Tickets(), progression);
    }
    if (bundle.TopUpTickets()) {
        ProcessTopUpTickets(missing, progression);
    }
    if (isAnyFlying) {
        AppendEnd(RewardType::Tickets);
    }
}

void RewardService::ProcessTopUpTickets(int missing, const UserProgression& progression) {
    // Start and end are raised even when no ticket is missing. The flight itself goes as
    // `Tickets`, inside the top-up's own pair.
    RaiseStarted(RewardType::TicketTopUp);
    if (missing > 0) {
        AddFlight(RewardType::Tickets, missing, progression);
    }
    AppendEnd(RewardType::TicketTopUp);
}

void RewardService::AddFlight(RewardType type, int amount, const UserProgression& progression) {
    const bool isCoins = type == RewardType::Coins;
    const int before = progression.Value(isCoins ? StatsType::Coins : StatsType::Tickets);
    const Ref<RectTransform> goal = isCoins ? _localWalletWidget->GetCoinTarget() : _localTicketTarget;
    const auto flight =
        std::make_shared<SpawnContext>(type, amount, SaturatingAdd(before, amount), SpawnPosition(),
                                       ToCanvas(UiSpace::ScreenPosition(goal->GetNode())), _spawnLineWidth);
    const Sequence pictures(this);
    for (int step = 0; step < flight->Steps; ++step) {
        // Inserted at 0, the pictures overlap and are spaced by their delays alone. `Launch` reads
        // the current delay and width, so both grow after the call.
        pictures.Insert(0, Launch(flight, step, progression.Value(StatsType::MaxTickets)));
        flight->CurrentDelay += flight->DelayStep;
        flight->CurrentLineWidthStep += flight->LineWidthStep;
    }
    // Appending makes this flight wait for the one added before it.
    _mainRewardSequence.Append(pictures);
    _punchedTargets.push_back(TargetOf(type));
}

Sequence RewardService::Launch(const std::shared_ptr<SpawnContext>& context, int step, int maxTickets) {
    SpawnContext& flight = *context;
    const float side = step % 2 == 1 ? 1 : -1;
    const Vec2 start = flight.Start + side * Span{0, flight.CurrentLineWidthStep}.Draw() * flight.Perpendicular;
    // The fan builds up in the shared context: each picture adds its share, with alternating sign,
    // to what the earlier ones left. The launches must therefore run in step order.
    flight.Direction.x += side * flight.CurrentLineWidthStep / flight.HalfSpawnLineWidth * _fanOffset;
    const Vec2 push{flight.Direction.x * _nudgeXPower * Span{_nudgeNoiseFactorXMin, _nudgeNoiseFactorXMax}.Draw(),
                    -flight.Direction.y * _nudgeYPower * Span{_nudgeNoiseFactorYMin, _nudgeNoiseFactorYMax}.Draw()};

    const auto& look = _particles.at(flight.Type == RewardType::Coins ? 0 : 1);
    const auto particle = look->Instantiate<RewardParticle>(_rewardContainer);
    const Ref<RectTransform>& rect = particle->ParticleRect();
    rect->SetAnchoredPosition(start);
    _flyingPictures.emplace_back(&particle->GetNode());

    // The fade and the push start together, and the flight to the goal follows the push. A picture
    // so lands 1.1 to 1.6 seconds after its delay.
    return Sequence(this)
        .AppendInterval(std::max(flight.CurrentDelay + JITTER_SECONDS.Draw(), 0.0f))
        .Append(Tween::Fade(particle->ParticleImage(), 1, FADE_SECONDS.Draw()).Eased(Ease::Linear))
        .Join(Tween::AnchoredMove(rect, start + push, PUSH_SECONDS.Draw()).Eased(Ease::OutSine))
        .Append(Tween::AnchoredMove(rect, flight.End, FLIGHT_SECONDS.Draw()).Eased(Ease::InSine))
        .AppendCallback([this, particle, context, maxTickets] {
            // The context counts the arrivals of the whole flight and lives until its last
            // callback is gone. The maximum passed on is the one from before the payment.
            particle->GetNode().Destroy();
            OnArrived(context->Type, context->Arrive(), maxTickets);
        });
}

void RewardService::OnArrived(RewardType type, int value, int maxTickets) {
    const Ref<RectTransform> target = TargetOf(type);
    // Without a target the signals and effects are skipped; the payment doesn't depend on them.
    if (!target) {
        return;
    }
    const Ref<Node> hit = _targetHitTemplate->Instantiate(_rewardContainer);
    hit->GetRect().SetAnchoredPosition(ToCanvas(UiSpace::ScreenPosition(target->GetNode())));
    // The effect isn't among the flying pictures, so a cancel leaves it to end by itself.
    hit->DestroyAfter(HIT_EFFECT_SECONDS);
    if (type == RewardType::Coins) {
        SingleCoinReachedTarget.Raise(value);
    } else {
        SingleTicketReachedTarget.Raise(value, maxTickets);
    }
    Services::Get<IHapticService>()->Play(HapticPreset::Light);
    // Pictures can land less than 0.2 seconds apart, and a new punch must start from the normal
    // scale.
    StopPunching(target);
    Tween::PunchScale(target, HIT_PUNCH, HIT_PUNCH_SECONDS, {.Vibrato = 1, .Elasticity = 1});
}

/// A listener's error must not cost the player the reward.
void RewardService::RaiseStarted(RewardType type) {
    // Noted before the signal, so the end is owed even if a listener fails.
    _unendedAnimations.push_back(type);
    Guarded([&] { OnRewardAnimationStarted.Raise(type); });
}

void RewardService::AppendEnd(RewardType type) {
    _mainRewardSequence.AppendCallback([this, type] { RaiseEnded(type); });
}

void RewardService::RaiseEnded(RewardType type) {
    // Raises nothing if a cancel has already raised this end. The entry is removed first, so a
    // cancel from within a listener doesn't raise it twice.
    if (std::erase(_unendedAnimations, type) > 0) {
        OnRewardAnimationEnded.Raise(type);
    }
}

const Ref<RectTransform>& RewardService::TargetOf(RewardType type) const {
    return type == RewardType::Coins ? _coinTarget : _ticketTarget;
}

Vec2 RewardService::SpawnPosition() const {
    const Vec3 position = _spawnPoint->Position();
    // The stand-in for a missing spawn point is on the screen already.
    const bool isInWorld = _camera && !_spawnPoint->IsWithin(_canvasRect->GetNode());
    return ToCanvas(isInWorld ? _camera->WorldToScreen(position) : position);
}

Vec2 RewardService::ToCanvas(Vec2 screenPoint) const {
    return UiSpace::ScreenToLocal(_canvasRect->GetNode(), screenPoint).value_or(screenPoint);
}

} // namespace kelmora
