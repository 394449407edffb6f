#pragma once

#include "board/model/tile_type.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"

namespace kelmora {

class IBoardService;
class ParticleSystem;

/// Drops a copy of a new tile on to the placeholder that hides it, and brings the real one back. It removes itself
/// three seconds after the drop. All its delays count from `Show`.
class TileSwapController final : public Component {
public:
    void Show(TileType tileType, const Node& tileToReplace, int tileToReplaceIndex);

private:
    void OnCreate() override;

    void Schedule(int tileIndex);
    /// The step is skipped when the board service has gone by then.
    void At(float time, std::function<void(IBoardService&)> step);

    float _startHeightOffset = 0;
    float _duration = 0;
    float _tileDisappearDelay = 0;
    float _swapDelay = 0;
    float _glowDelay = 0;
    float _shakeDelay = 0;
    Ease _ease = Ease::OutQuad;
    float _easeAmplitude = DEFAULT_EASE_AMPLITUDE;
    float _easePeriod = 0;
    float _waveDelay = 0;
    Ref<ParticleSystem> _wave;
    float _poofDelay = 0;
    Ref<ParticleSystem> _poof;
    Ref<Node> _tileInstance;
    Sequence _swapSequence;
    KELMORA_COMPONENT(TileSwapController, _startHeightOffset, _duration, _tileDisappearDelay, _swapDelay, _glowDelay,
                      _shakeDelay, _ease, _easeAmplitude, _easePeriod, _waveDelay, _wave, _poofDelay, Optional(_poof))
};

} // namespace kelmora
