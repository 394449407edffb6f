/*
 * Keeps the stats as values that carry the sum of their changes. Reads of an absent stat give 0 or
 * null without adding it, while a plain `Set` adds it.
 */
#include "player/progression/user_progression.hpp"

namespace kelmora {

void ProgressionStats::Set(int newValue) {
    // Computed as a double, since the sum can leave the range of int on the way. A value of 10
    // with a delta of 3, set to 4, gets a delta of -3.
    _delta = TruncateToInt(static_cast<double>(_delta) + newValue - _value);
    _value = newValue;
}

std::string ProgressionStats::ToString() const {
    return _delta == 0 || _delta == _value ? std::to_string(_value) : fmt::format("{} ({})", _value, _delta);
}

int UserProgression::Value(StatsType type) const {
    const auto found = _stats.find(type);
    return found == _stats.end() ? 0 : found->second.Value();
}

ProgressionStats* UserProgression::Get(StatsType type) {
    const auto found = _stats.find(type);
    return found == _stats.end() ? nullptr : &found->second;
}

void UserProgression::Set(StatsType type, int value) {
    if (ProgressionStats* stat = Get(type)) {
        // Goes through the stat, so that the change is added to its delta; replacing the whole
        // stat would lose what has gathered there.
        stat->Set(value);
    } else {
        Set(type, ProgressionStats(value));
    }
}

void UserProgression::SetIfPositive(StatsType type, int value) {
    if (value > 0 && _stats.contains(type)) {
        Set(type, value);
    }
}

void UserProgression::ResetDeltas() {
    for (auto& [type, stat] : _stats) {
        stat.ResetDelta();
    }
}

std::string UserProgression::ToString() const {
    std::string text = "Progression Stats:\n";
    for (const auto& [type, stat] : _stats) {
        text += fmt::format("{}: Value = {}, Delta = {}\n", type, stat.Value(), stat.Delta());
    }
    return text;
}

} // namespace kelmora
