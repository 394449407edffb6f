/*
 * Puts the winners' avatars on a stack of cards and plays a pop-in followed by a fan-out. OnCreate
 * builds the animation once and leaves it paused; OnEnable restarts it and OnDisable pauses it.
 * The spread depends on the number of avatars, not on the number of winners.
 */
#include "board_events/tourist_clash/panels/winners.hpp"

#include "board_events/tourist_clash/panels/pop_in.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float FAN_SECONDS = 0.5f;

Ref<Node> CardOf(const Ref<Image>& avatar) {
    return avatar->GetNode().Parent()->Parent()->Parent();
}

} // namespace

void Winners::SetContext(std::shared_ptr<WinnersContext> context) {
    auto winners = context->Winners;
    // The player goes to the last avatar, which lies on top; the others keep their order.
    std::ranges::stable_partition(winners, [](const IxCoExplorerGroupMember& winner) { return !winner.IsSelf; });
    for (size_t place = 0; place < winners.size(); ++place) {
        _winnerAvatars.at(place)->SetSprite(winners[place].AvatarSprite);
    }
}

std::vector<float> Winners::GetPositionModifiers() const {
    switch (_winnerAvatars.size()) {
    case 1: return {0};
    case 2: return {1, -1};
    case 3: return {-1, 1, 0};
    case 4: return {-2, 2, 0.8f, -0.8f};
    case 5: return {-2, 2, -1, 1, 0};
    default: return {};
    }
}

void Winners::OnCreate() {
    const Sequence sequence(this);
    sequence.Append(PopIn(&GetNode(), POP_SECONDS));
    const std::vector<float> modifiers = GetPositionModifiers();
    for (size_t place = 0; place < modifiers.size(); ++place) {
        // The start is the same for every card, so they fan out together once the pop-in is over.
        sequence.Insert(POP_SECONDS, FanOut(CardOf(_winnerAvatars[place]), modifiers[place]));
    }
    _animation = sequence.KeepAlive().Pause();
}

void Winners::OnEnable() {
    _animation.Restart();
}

void Winners::OnDisable() {
    _animation.Pause();
}

Tween Winners::FanOut(const Ref<Node>& card, float modifier) {
    // With the default offsets, modifier -2 gives a turn of 10 and a place of (-60, -10); the
    // absolute value lowers cards on both sides.
    const Vec3 turn{0, 0, -_rotationOffset * modifier};
    const Vec3 place{_xOffset * modifier, -std::abs(_yOffset * modifier), 0};
    return Sequence(this)
        .Append(Tween::LocalRotate(card, turn, FAN_SECONDS).Eased(Ease::OutBack))
        .Join(Tween::LocalMove(card, place, FAN_SECONDS).Eased(Ease::OutBack));
}

} // namespace kelmora
