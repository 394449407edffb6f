/*
 * Lays small endless motions over nodes. Each frame a wave turns its cycle count into a sine, and
 * the subclass applies that to the resting value. It then notes what the node reads back, not what
 * it wrote, so that rounding in the setter does not pass for a new rest.
 */
#include "engine/animation/idle_motion.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/graphic.hpp"

namespace kelmora {
namespace {

Quat TurnAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

} // namespace

void Spin::Update() {
    Node& node = GetNode();
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * TurnAbout(_axis, _degreesPerSecond * Time::Delta())));
}

void IdleWave::LateUpdate() {
    if (_period > 0) {
        _cycles = Repeat(_cycles + Time::Delta() / _period, 1);
        Show(std::sin(glm::radians(360 * (_cycles + _phase))));
    }
}

void IdleWave::OnDisable() {
    _cycles = 0;
    Show(0);
}

void Pulse::Show(float wave) {
    Node& node = GetNode();
    node.SetLocalScale(_scale.Find(node.LocalScale()) * (1 + _amount * wave));
    _scale.NoteShown(node.LocalScale());
}

void Sway::Show(float wave) {
    Node& node = GetNode();
    node.SetLocalRotation(_rotation.Find(node.LocalRotation()) * TurnAbout(_axis, _degrees * wave));
    _rotation.NoteShown(node.LocalRotation());
}

void Twinkle::OnLoaded() {
    _graphic = GetNode().Get<Graphic>();
    if (!_graphic) {
        throw AssetError("There is no graphic on this node.");
    }
}

void Twinkle::Show(float wave) {
    // Squared, the wave dims at both of its peaks: an amount of 0.6 leaves 0.4 of the alpha at 1
    // and at -1.
    _graphic->SetAlpha(_alpha.Find(_graphic->Alpha()) * (1 - _amount * wave * wave));
    _alpha.NoteShown(_graphic->Alpha());
}

} // namespace kelmora
