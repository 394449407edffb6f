/*
 * Drives the trunk through its animator: `Open` and `Hide` set flags that nothing here clears,
 * while `StartFidget` repeats a trigger.
 */
#include "content/rendering3d/rendered3d_trunk.hpp"

namespace kelmora {
namespace {

constexpr double FIDGET_SECONDS = 1;

} // namespace

void Rendered3DTrunk::Open() {
    Animator->SetBool("Spawn", true);
}

void Rendered3DTrunk::Hide() {
    Animator->SetBool("Despawn", true);
}

void Rendered3DTrunk::StartFidget() {
    CallRepeating(FIDGET_SECONDS, FIDGET_SECONDS, [this] { Animator->SetTrigger("Fidget"); });
}

} // namespace kelmora
