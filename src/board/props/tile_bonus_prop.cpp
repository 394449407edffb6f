/*
 * Plays two prepared sequences on a bonus prop: an intro that reveals the pile and then its
 * amount, and a claim that shrinks both and destroys the node. OnCreate builds them once and
 * leaves them paused; enabling restarts the intro, Hide switches to the claim, and disabling
 * rewinds both. Both act on the same nodes, so they must not run together.
 */
#include "board/props/tile_bonus_prop.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

namespace {

constexpr float PILE_TIME = 0.4f;
constexpr float PILE_SECONDS = 0.3f;
// PILE_TIME plus PILE_SECONDS, 0.4 + 0.3: the spawn particles stop just as the pile reaches full
// size.
constexpr float SPAWN_END_TIME = 0.7f;
constexpr float AMOUNT_TIME = 0.9f;
constexpr float AMOUNT_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.3f;
// Later than the shrink, which ends at 0.3 s, so the claim particles get another 0.2 s before
// everything is hidden.
constexpr float CLAIM_END_TIME = 0.5f;

} // namespace

void TileBonusProp::SetAmount(int amount) {
    _amount->SetText(IntExtensions::ToMoneyPresentation(amount));
}

void TileBonusProp::Hide() {
    // A running intro would go on scaling the pile and the amount up while the claim shrinks them.
    _introSequence.Pause();
    _claimSequence.Restart();
}

void TileBonusProp::OnCreate() {
    // Kept alive because each enabling plays the same sequence again, even after it has completed.
    _introSequence = BuildIntro().OnRewind([this] { HideAll(); }).KeepAlive().Pause();
    _claimSequence = BuildClaim().OnRewind([this] { _claimParticles->SetActive(false); }).KeepAlive().Pause();
    HideAll();
}

void TileBonusProp::OnDisable() {
    // The intro goes last, as its rewind callback hides every part, whatever state the claim's
    // rewind left.
    _claimSequence.Rewind();
    _introSequence.Rewind();
}

Tween TileBonusProp::BuildIntro() {
    const auto begin = [this] {
        HideAll();
        _spawnParticles->SetActive(true);
    };
    const auto showAmount = [this] {
        _idleParticles->SetActive(true);
        _amount->SetActive(true);
    };
    return Sequence(this)
        .InsertCallback(0, begin)
        .InsertCallback(PILE_TIME, [this] { _prop->SetActive(true); })
        .Insert(PILE_TIME, Tween::Scale(_prop, 1.0f, PILE_SECONDS).From(0.0f).Eased(Ease::OutBounce))
        .InsertCallback(SPAWN_END_TIME, [this] { _spawnParticles->SetActive(false); })
        .InsertCallback(AMOUNT_TIME, showAmount)
        .Insert(AMOUNT_TIME, Tween::Scale(_amount, 1.0f, AMOUNT_SECONDS).From(0.0f).Eased(Ease::OutBounce));
}

Tween TileBonusProp::BuildClaim() {
    // The claim may cut the intro short at any point, so the spawn particles can still be on here.
    const auto begin = [this] {
        _spawnParticles->SetActive(false);
        _idleParticles->SetActive(false);
        _claimParticles->SetActive(true);
    };
    return Sequence(this)
        .InsertCallback(0, begin)
        .Insert(0, Tween::Scale(_prop, 0.0f, SHRINK_SECONDS).Eased(Ease::InBack))
        .Insert(0, Tween::Scale(_amount, 0.0f, SHRINK_SECONDS).Eased(Ease::InBack))
        .InsertCallback(CLAIM_END_TIME, [this] { HideAll(); })
        .OnComplete([this] { GetNode().Destroy(); });
}

void TileBonusProp::HideAll() {
    _prop->SetActive(false);
    _spawnParticles->SetActive(false);
    _idleParticles->SetActive(false);
    _claimParticles->SetActive(false);
    _amount->SetActive(false);
}

} // namespace kelmora
