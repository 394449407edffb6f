#pragma once

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"

/// Short forms for reading one stat of the progression record, and for changing one and handing the record back.
namespace kelmora::SavedStats {

inline std::shared_ptr<UserProgression> Record() {
    return Services::Get<IProgressionService>()->Get();
}

inline void Commit() {
    Services::Get<IProgressionService>()->Update(Record());
}

inline int Value(StatsType type) {
    return Record()->Value(type);
}

inline void Set(StatsType type, int value) {
    Record()->Set(type, value);
    Commit();
}

inline void Add(StatsType type, int amount) {
    Record()->Update(type, amount);
    Commit();
}

} // namespace kelmora::SavedStats
