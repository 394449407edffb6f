/*
 * Cycles through the pictures and leaves movement and opacity to its launcher, which must fade it
 * in.
 */
#include "player/rewards/components/reward_particle.hpp"

#include "engine/core/cosmetic_random.hpp"
#include "engine/time/time.hpp"

namespace kelmora {

void RewardParticle::OnCreate() {
    _image->SetAlpha(0);
    _currentSpriteIndex = CosmeticRandom::Index(_spriteSequence.size());
    _image->SetSprite(_spriteSequence.at(_currentSpriteIndex));
}

void RewardParticle::Update() {
    _elapsed += Time::Delta();
    if (_elapsed >= _speed && !_spriteSequence.empty()) {
        // Dropping the surplus time means that a long frame moves on by one picture, not several.
        _elapsed = 0;
        _currentSpriteIndex = (_currentSpriteIndex + 1) % _spriteSequence.size();
        _image->SetSprite(_spriteSequence[_currentSpriteIndex]);
    }
}

} // namespace kelmora
