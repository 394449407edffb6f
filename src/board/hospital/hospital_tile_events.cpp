#include "board/tiles/tile.hpp"
#include "engine/animation/animator.hpp"

namespace kelmora {

/// Lets the hospital's animation work its tile: a clip's event runs the operation of the same name.
class HospitalTileEvents final : public Component {
public:
    void TriggerParticles() {
        // An effect plays when it is enabled, so one that has played before is switched off first.
        SetParticlesActive(false);
        SetParticlesActive(true);
    }

    void TriggerBounceAnimation() { _tile->Bounce(); }

private:
    void OnCreate() override {
        GetNode().Get<Animator>()->EventFired.Add(this, [this](const std::string& name) {
            if (name == "TriggerParticles") {
                TriggerParticles();
            } else if (name == "TriggerBounceAnimation") {
                TriggerBounceAnimation();
            }
        });
    }

    void OnEnable() override { SetParticlesActive(false); }

    void SetParticlesActive(bool active) {
        for (const Ref<Node>& particles : _particles) {
            particles->SetActive(active);
        }
    }

    Ref<Tile> _tile;
    std::vector<Ref<Node>> _particles;
    KELMORA_COMPONENT(HospitalTileEvents, _tile, _particles)
};

} // namespace kelmora
