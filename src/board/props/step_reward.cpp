/*
 * Shows a signed amount that grows, rises and fades, and keeps it between the left and right edges
 * of the screen. SetContext stores the reward, which the confetti check reads later, so it has to
 * run before SpawnConfetti. OnStart then starts the tweens, and each LateUpdate corrects the
 * position they produce until the fade ends.
 */
#include "board/props/step_reward.hpp"

#include "engine/graphics/camera.hpp"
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
/// Between its amount and the screen's edge, in pixels.
constexpr float SCREEN_MARGIN = 8;

} // namespace

void StepReward::SetContext(std::shared_ptr<StepRewardContext> context) {
    _reward = Require(context).RewardValue;
    // The sign is written for gains too: 50 gives "+50", and zero, which counts as a gain below,
    // gives "+0".
    _text->SetText(fmt::format("{:+}", _reward));
    if (_reward < 0) {
        _text->SetColor(LOSS_COLOR);
    }
    _coinsParticles->SetActive(_reward >= 0 && !context->IgnoreCoinsParticles);
}

Vec2 StepReward::Extent() const {
    // Text bounds are in the canvas's own units, so its world scale converts them; without a
    // parent they are taken as they are.
    const Node* canvas = _text->GetNode().ParentOrNull();
    return _text->TextBounds().Size * Vec2(canvas ? canvas->WorldScale() : Vec3(1));
}

std::optional<Rect> StepReward::ScreenBox(const Camera& camera, Vec3 at, Vec2 extent) {
    const Vec3 seen = camera.WorldToScreen(at);
    const Rect pixels = camera.PixelRect();
    // Just the centre's height is tested, so a sign partly cut off at the top or bottom still gets
    // a box.
    if (seen.z <= 0 || seen.y < pixels.Min.y || seen.y > pixels.Max().y) {
        return std::nullopt;
    }
    // Projects a second point one unit to the camera's right; the distance in pixels is the scale
    // at this depth.
    const float pixelsPerUnit = glm::length(Vec2(camera.WorldToScreen(at + camera.GetNode().Right())) - Vec2(seen));
    const Vec2 size = extent * pixelsPerUnit;
    return Rect{Vec2(seen) - size * 0.5f, size};
}

Vec3 StepReward::InView(const Camera& camera, Vec3 at, Vec2 extent) {
    const std::optional<Rect> box = ScreenBox(camera, at, extent);
    if (!box) {
        return at;
    }
    const Rect pixels = camera.PixelRect();
    const float half = box->Size.x * 0.5f;
    const float left = pixels.Min.x + half + SCREEN_MARGIN;
    const float right = pixels.Max().x - half - SCREEN_MARGIN;
    // On a screen from 0 to 1000, a sign 200 wide may have its centre from 108 to 892, so 950
    // becomes 892. A sign too wide for both margins is centred, since std::clamp needs left <=
    // right.
    const float x = left <= right ? std::clamp(box->Center().x, left, right) : pixels.Center().x;
    return camera.ScreenToWorld({x, box->Center().y, camera.WorldToScreen(at).z});
}

void StepReward::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!_isShown || !camera) {
        return;
    }
    // Taking off the last shift gives the place without correction, so the sign slides back once
    // it fits there again.
    const Vec3 risen = GetNode().Position() - _shift;
    const Vec3 kept = InView(*camera, risen, Extent());
    _shift = kept - risen;
    GetNode().SetPosition(kept);
}

void StepReward::OnStart() {
    // Growth ends at 0.5 s and the rise at 1 s; the fade runs from 1.5 to 2 s, after which
    // LateUpdate leaves the node alone.
    Sequence(this)
        .Append(Tween::Scale(_text, 0.0f, GROW_SECONDS).From().Eased(Ease::OutBack))
        .Join(Tween::MoveY(this, GetNode().Position().y + RISE, RISE_SECONDS))
        .Join(Tween::Fade(_text, 0, FADE_SECONDS).Delayed(FADE_DELAY))
        .OnComplete([this] { _isShown = false; });
    GetNode().DestroyAfter(DESTROY_DELAY);
}

} // namespace kelmora
