/*
 * Animates one purse through closed, opened, and then either crossed out or claimed. Enabling
 * resets the parts and allows a tap; the tap raises OnSelect and then opens the purse. The
 * listener decides what follows by calling Deselect, PlayScaleDown or PlayOnClaim. The last of
 * these ends in PourOut, which raises OnClaimPlayed.
 */
#include "board_events/bonus/floating_bonus.hpp"

namespace kelmora {

namespace {

constexpr float SLOW_SECONDS = 0.5f;
constexpr float QUICK_SECONDS = 0.3f;
constexpr float SHUT_SECONDS = 0.2f;
/// A lid turned so far is seen edge-on, and can be swapped for the other.
constexpr Vec3 EDGE_ON{-90, 0, 0};
constexpr Vec3 FLAT{0};
constexpr float OPEN_PUNCH = 0.5f;
constexpr float DESELECTED_TEXT_DIVISOR = 1.4f;
constexpr float DESELECTED_ALPHA = 0.5f;

// Counted from 0 among the rows' siblings.
constexpr int MIDDLE_ROW = 1;
constexpr float CLAIMED_SCALE = 1.3f;
constexpr float CLAIMED_TEXT_RISE = 140;
constexpr float SHAKE_SECONDS = 10;
constexpr float SHAKE_STRENGTH = 0.2f;
constexpr ShakeOptions SHAKE{.Vibrato = 9, .Randomness = 90, .FadesOut = false};

} // namespace

void FloatingBonus::SetAmount(int amount) {
    _bonusAmount = amount;
    _bonusText->SetText(fmt::format("+{}", amount));
}

void FloatingBonus::Open() {
    const auto showInside = [this] {
        ShowLid(true);
        _coins->SetActive(true);
    };
    // The closed lid turns for 0.3 seconds, the lids are swapped while edge-on, and the open one
    // turns for another 0.3 with the coins growing. Text and punch are inserted at 0 and so run
    // alongside. The sequence is kept for Deselect.
    _opening = Sequence(this)
                   .Append(Tween::LocalRotate(_lidClosed, EDGE_ON, QUICK_SECONDS))
                   .AppendCallback(showInside)
                   .Append(Tween::LocalRotate(_lidOpen, FLAT, QUICK_SECONDS).From(EDGE_ON))
                   .Join(Tween::Scale(_coins, 1.0f, QUICK_SECONDS).From(0.0f).Eased(Ease::OutBack))
                   .Insert(0, Tween::Scale(_bonusText, 1.0f, QUICK_SECONDS).From(0.0f).Eased(Ease::OutBack))
                   .Insert(0, Tween::AnchoredMoveY(_bonusText, _textMoveY, QUICK_SECONDS).Eased(Ease::OutBack))
                   .Insert(0, Tween::PunchScale(_purseParent, Vec3(OPEN_PUNCH), SLOW_SECONDS));
}

void FloatingBonus::Deselect() {
    // The next purse may be tapped within those 0.6 seconds. Finishing the opening with its
    // callbacks makes sure that the open lid and the coins are showing before they are animated
    // away.
    _opening.CompleteAndKill(CallbackSteps::Run);
    Sequence(this)
        .Append(Tween::LocalRotate(_lidOpen, EDGE_ON, SHUT_SECONDS))
        .Join(Tween::Scale(_coins, 0.0f, SHUT_SECONDS))
        .AppendCallback([this] { ShowLid(false); })
        .Append(Tween::LocalRotate(_lidClosed, FLAT, QUICK_SECONDS))
        .Join(Tween::AnchoredMoveY(_bonusText, _textMoveY / DESELECTED_TEXT_DIVISOR, SLOW_SECONDS).Eased(Ease::OutBack))
        .Join(Tween::Scale(_cross, 1.0f, SLOW_SECONDS).From(0.0f).Eased(Ease::OutBack))
        .Join(Tween::Fade(_purseCanvasGroup, DESELECTED_ALPHA, SLOW_SECONDS))
        .OnComplete([this] {
            // Once everything has faded, the single picture takes the place of the separate parts.
            _purseParent->SetActive(false);
            _fullClosed->SetActive(true);
        });
}

void FloatingBonus::PlayScaleDown() {
    Disable();
    // Comes before the new tween, which has the same owner and would be stopped with the rest.
    StopAnimations();
    Tween::Scale(this, 0.0f, _scaleDownDuration).Eased(Ease::InBack).OwnedBy(this);
}

void FloatingBonus::PlayOnClaim() {
    Sequence(this)
        .AppendInterval(_scaleDownDuration)
        .Append(Tween::AnchoredMove(_ownRect, GetCentralPosition(), SLOW_SECONDS).Eased(Ease::OutBack))
        .Join(Tween::Scale(this, CLAIMED_SCALE, SLOW_SECONDS).Eased(Ease::OutBack))
        .OnComplete([this] { PourOut(); });
}

void FloatingBonus::Disable() {
    _tapController->SetEnabled(false);
}

Vec2 FloatingBonus::GetCentralPosition() const {
    const Vec2 row = _parentRowRect->Size();
    const auto rowsBelowMiddle = static_cast<float>(_parentRowRect->GetNode().SiblingIndex() - MIDDLE_ROW);
    // Anchored heights grow upwards from the row's top. In rows 300 high, the lowest one has index
    // 2 and gives -150 + 300 = 150, while the top one gives -150 - 300 = -450.
    return {row.x / 2, -row.y / 2 + rowsBelowMiddle * row.y};
}

void FloatingBonus::OnCreate() {
    // Noted once, before a claim can move the purse; ShowClosed puts it back here.
    _home = _ownRect->AnchoredPosition();
    _tapController->OnTapEvent.Add(this, &FloatingBonus::OnTap);
}

void FloatingBonus::OnEnable() {
    // Animations still running from the last showing would overwrite the values reset next.
    StopAnimations();
    ShowClosed();
    Tween::Scale(this, 1.0f, SLOW_SECONDS).From(0.0f).Eased(Ease::OutBack).OwnedBy(this);
    _tapController->SetEnabled(true);
}

void FloatingBonus::OnDisable() {
    PlayScaleDown();
    _flyingCoins->SetActive(false);
}

void FloatingBonus::OnTap() {
    // Taps are shut off before the listeners run, so one showing raises OnSelect once.
    Disable();
    OnSelect.Raise(this);
    _glare->SetActive(false);
    Open();
}

// Undoes what a crossed-out or claimed purse leaves behind. The open lid's angle and the coins'
// scale are not reset, since Open starts both from fixed values.
void FloatingBonus::ShowClosed() {
    _ownRect->SetAnchoredPosition(_home);
    _cross->SetLocalScale(0);
    _bonusText->GetNode().SetLocalScale(0);
    _bonusText->GetRect().SetAnchoredPosition(Vec2(0));
    _purseCanvasGroup->SetAlpha(1);
    _purseParent->SetLocalScale(1);
    _lidClosed->SetLocalEuler(FLAT);
    ShowLid(false);
    for (const Ref<Node>& part : {_purseParent, _back, _front, _glare}) {
        part->SetActive(true);
    }
    _fullClosed->SetActive(false);
    _coins->SetActive(false);
}

void FloatingBonus::ShowLid(bool isOpen) {
    _lidOpen->SetActive(isOpen);
    _lidClosed->SetActive(!isOpen);
}

void FloatingBonus::PourOut() {
    _flyingCoins->SetActive(true);
    Tween::ShakeScale(_purseParent, Vec3(SHAKE_STRENGTH), SHAKE_SECONDS, SHAKE).OwnedBy(this);
    // The rise is relative: a text at the default 60 goes up to 200 before it shrinks.
    Sequence(this)
        .Append(Tween::AnchoredMoveY(_bonusText, CLAIMED_TEXT_RISE, QUICK_SECONDS).Relative())
        .Append(Tween::Scale(_bonusText, 0.0f, QUICK_SECONDS).Eased(Ease::InBack))
        .Join(Tween::Scale(_coins, 0.0f, QUICK_SECONDS))
        .OnComplete([this] { _coins->SetActive(false); });
    // Raised as the pouring begins, not after the ten-second shake, so listeners act while the
    // purse is still moving.
    OnClaimPlayed.Raise();
}

} // namespace kelmora
