/*
 * Raises the look's greyscale to its amount, and leaves a stronger one.
 */
#include "engine/ui/greyscale_effect.hpp"

namespace kelmora {

void GreyscaleEffect::Describe(UiTraits& traits) {
    traits.Look.Greyscale = std::max(traits.Look.Greyscale, Amount);
}

} // namespace kelmora
