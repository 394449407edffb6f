/*
 * Loops a ring animation: each wave grows evenly while it fades in over the first quarter and out
 * over the last, and the waves are spread evenly over one cycle.
 */
#include "engine/scene/rect_transform.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

/// Rings that spread from the current city, one after the other.
class Sonar final : public Component {
    void OnEnable() override {
        // Without this, enabling again would stack new endless loops on the old ones.
        Tween::KillOwnedBy(this);
        const float quarter = _waveDuration / 4;
        // Four waves of 2 s lie 0.5 s apart, so they begin 0, 0.5, 1 and 1.5 s into their loops.
        const float stagger = _waveDuration / static_cast<float>(_waves.size());
        float headStart = 0;
        for (const Ref<Image>& wave : _waves) {
            wave->GetRect().SetSize(Vec2(_maxSize));
            Sequence(this)
                .Insert(0, Tween::Scale(wave, 1.0f, _waveDuration).From(0.0f).Eased(Ease::Linear))
                .Insert(0, Tween::Fade(wave, _maxWaveAlpha, quarter).From(0.0f))
                .Insert(3 * quarter, Tween::Fade(wave, 0, quarter))
                .Loops(Tween::ENDLESS)
                .GoTo(headStart);
            headStart += stagger;
        }
    }

    int _maxSize = 120;
    float _maxWaveAlpha = 0.32f;
    float _waveDuration = 2;
    std::vector<Ref<Image>> _waves;
    KELMORA_COMPONENT(Sonar, _maxSize, _maxWaveAlpha, _waveDuration, _waves)
};

} // namespace kelmora
