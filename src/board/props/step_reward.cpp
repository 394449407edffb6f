#include "board/props/step_reward.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

namespace {

constexpr Color LOSS_COLOR{1, 0.198f, 0.185f, 1};
constexpr float GROW_SECONDS = 0.5f;
constexpr float RISE = 0.5f;
constexpr float RISE_SECONDS = 1;
constexpr float FADE_DELAY = 1.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr double DESTROY_DELAY = 5;

} // namespace

void StepReward::SetContext(std::shared_ptr<StepRewardContext> context) {
    _reward = Require(context).RewardValue;
    _text->SetText(fmt::format("{:+}", _reward));
    if (_reward < 0) {
        _text->SetColor(LOSS_COLOR);
    }
    _coinsParticles->SetActive(_reward >= 0 && !context->IgnoreCoinsParticles);
}

Vec2 StepReward::Extent() const {
    const Node* canvas = _text->GetNode().ParentOrNull();
    return _text->TextBounds().Size * Vec2(canvas ? canvas->WorldScale() : Vec3(1));
}

void StepReward::OnStart() {
    Sequence(this)
        .Append(Tween::Scale(_text, 0.0f, GROW_SECONDS).From().Eased(Ease::OutBack))
        .Join(Tween::MoveY(this, GetNode().Position().y + RISE, RISE_SECONDS))
        .Join(Tween::Fade(_text, 0, FADE_SECONDS).Delayed(FADE_DELAY))
        .OnComplete([this] { _isShown = false; });
    GetNode().DestroyAfter(DESTROY_DELAY);
}

} // namespace kelmora
