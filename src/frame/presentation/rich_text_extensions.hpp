#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"

/// Animations of a label, which end with it.
namespace kelmora::RichTextExtensions {

/// Hides the label at once; played, its characters rise into place and fade in, `interval` seconds apart.
Sequence StaggerScale(const Ref<Text>& text, float duration, float interval);

/// Writes `from` at once and then counts to `to`, writing at most once in each interval of real time, and always at the
/// end.
Tween Interpolate(const Ref<Text>& text, int from, int to, float duration, std::function<std::string(int)> format,
                  float updateIntervalInSeconds);

} // namespace kelmora::RichTextExtensions
