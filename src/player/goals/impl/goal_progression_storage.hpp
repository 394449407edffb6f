#pragma once

#include "frame/files/storage_streamer.hpp"
#include "player/goals/goal_progression.hpp"

namespace kelmora {

class IGoalProgressionStorage {
public:
    virtual ~IGoalProgressionStorage() = default;

    /// Leaves a goal that is stored already as it is.
    virtual Task<> CreateGoalProgress(std::shared_ptr<GoalProgression> progression) = 0;
    virtual Task<> SaveGoalProgress(std::shared_ptr<GoalProgression> progression) = 0;
    virtual Task<std::shared_ptr<GoalProgression>> GetGoalProgress(GoalType type, std::string parentId) = 0;
    virtual Task<GoalProgressions> GetGoalProgressByType(GoalType type) = 0;
    virtual Task<GoalProgressions> GetGoalProgressByParent(std::string parentId) = 0;
    virtual Task<> DeleteGoalProgressByParent(std::string parentId) = 0;
};

/// One file for each goal, "goals/<type>-<owner>.json". A file that can't be written or read is logged and skipped.
/// Every list is made by walking the folder, which holds only the few goals of the running missions.
class GoalProgressionStorage final : public IGoalProgressionStorage, public IStorageStreamer, public Object {
public:
    GoalProgressionStorage();

    static Files::Path BasePath() { return Files::PersistentDataFolder() / "goals"; }

    Task<> CreateGoalProgress(std::shared_ptr<GoalProgression> progression) override;
    Task<> SaveGoalProgress(std::shared_ptr<GoalProgression> progression) override;
    Task<std::shared_ptr<GoalProgression>> GetGoalProgress(GoalType type, std::string parentId) override;
    Task<GoalProgressions> GetGoalProgressByType(GoalType type) override;
    Task<GoalProgressions> GetGoalProgressByParent(std::string parentId) override;
    Task<> DeleteGoalProgressByParent(std::string parentId) override;
};

} // namespace kelmora
