/*
 * Keeps progress as one JSON file per type and owner, such as `LapsCompleted-mission1.json`. The
 * file name serves as the index: a search by type matches its start, one by owner its end, and
 * only the matches are opened. Failures to read or write a single file are logged, and the caller
 * gets null or a shorter list.
 */
#include "player/goals/impl/goal_progression_storage.hpp"

#include "engine/core/strings.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

using Paths = std::vector<Files::Path>;

/// Throws for an owner whose id would lead out of the folder.
Files::Path PathOf(GoalType type, const std::string& parentId) {
    // The target and description are not in the name, so an owner has one file for each type.
    const std::string name = fmt::format("{}-{}.json", type, parentId);
    const auto path = Files::CheckedChild(GoalProgressionStorage::BasePath(), name);
    if (!path) {
        throw std::invalid_argument(fmt::format("\"{}\" is no file name.", name));
    }
    return *path;
}

Paths FilesOfType(GoalType type) {
    Paths paths = Files::List(GoalProgressionStorage::BasePath(), ".json");
    // This relies on no type's name beginning with another's; a new `LapsCompletedFast` would also
    // turn up under `LapsCompleted`.
    std::erase_if(paths, [&](const Files::Path& path) { return !path.stem().string().starts_with(EnumName(type)); });
    return paths;
}

Paths FilesOfOwner(const std::string& parentId) {
    Paths paths = parentId.empty() ? Paths() : Files::List(GoalProgressionStorage::BasePath(), ".json");
    std::erase_if(paths, [&](const Files::Path& path) { return !path.stem().string().ends_with("-" + parentId); });
    return paths;
}

void LogFailure(std::string_view verb, GoalType type, const std::string& parentId, const std::exception& error) {
    Logger().Error(fmt::format("Failed to {} progress for goal with type {} and parent {}", verb, type, parentId),
                   error);
}

/// Null for a missing or emptied file; throws for one that holds no goal.
Task<std::shared_ptr<GoalProgression>> Read(Files::Path path) {
    const std::string text = co_await StorageStreamerExtensions::ReadFile(path);
    if (IsBlank(text)) {
        co_return nullptr;
    }
    auto progression = std::make_shared<GoalProgression>(Json::Read<GoalProgression>(text));
    // Text can parse and still lack an owner or a type. Throwing here lets the callers log it
    // instead of handing out an empty progression.
    if (progression->IsEmpty()) {
        throw std::invalid_argument("Missing goal or parentId for GoalProgression.");
    }
    co_return progression;
}

// Takes the list by value, so that the coroutine owns it while it is suspended; a reference to the
// caller's temporary would dangle.
Task<GoalProgressions> ReadAll(Paths paths) {
    GoalProgressions progressions;
    for (const Files::Path& path : paths) {
        // The `try` sits inside the loop so that a damaged file costs only its own entry.
        try {
            progressions.push_back(co_await Read(path));
        } catch (const std::exception& error) {
            Logger().Error(fmt::format("Skipping the goal file {}", path.filename().string()), error);
        }
    }
    // `Read` gives null for a blank file or one that vanished after the listing; dropping those
    // here spares the callers a null check.
    std::erase(progressions, nullptr);
    co_return progressions;
}

enum class Existing { Keep, Replace };

Task<> Write(std::shared_ptr<GoalProgression> progression, Existing existing) {
    if (!progression || progression->IsEmpty()) {
        co_return;
    }
    try {
        const Files::Path path = PathOf(progression->Goal().Type, progression->ParentId());
        // With `Keep`, a file that stands at 5 laps stays at 5 when the same goal is created again
        // at 0.
        if (existing == Existing::Replace || !std::filesystem::exists(path)) {
            co_await StorageStreamerExtensions::WriteFile(path, Json::Write(*progression));
        }
    } catch (const std::exception& error) {
        LogFailure(existing == Existing::Keep ? "create" : "save", progression->Goal().Type, progression->ParentId(),
                   error);
    }
}

} // namespace

GoalProgressionStorage::GoalProgressionStorage() {
    std::filesystem::create_directories(BasePath());
}

Task<> GoalProgressionStorage::CreateGoalProgress(std::shared_ptr<GoalProgression> progression) {
    return Write(std::move(progression), Existing::Keep);
}

Task<> GoalProgressionStorage::SaveGoalProgress(std::shared_ptr<GoalProgression> progression) {
    return Write(std::move(progression), Existing::Replace);
}

Task<std::shared_ptr<GoalProgression>> GoalProgressionStorage::GetGoalProgress(GoalType type, std::string parentId) {
    if (type == GoalType::Default || parentId.empty()) {
        co_return nullptr;
    }
    try {
        // Awaiting inside the `try` matters: `Read` throws when its task is awaited, so passing
        // the task on would bypass the `catch`. `PathOf` may throw here as well.
        co_return co_await Read(PathOf(type, parentId));
    } catch (const std::exception& error) {
        LogFailure("get", type, parentId, error);
    }
    co_return nullptr;
}

Task<GoalProgressions> GoalProgressionStorage::GetGoalProgressByType(GoalType type) {
    // `Default` needs no search, since a progression of that type counts as empty and `Write`
    // skips it.
    return ReadAll(type == GoalType::Default ? Paths() : FilesOfType(type));
}

Task<GoalProgressions> GoalProgressionStorage::GetGoalProgressByParent(std::string parentId) {
    return ReadAll(FilesOfOwner(parentId));
}

Task<> GoalProgressionStorage::DeleteGoalProgressByParent(std::string parentId) {
    std::vector<Task<>> deletions;
    // The files are chosen when the method is called; the deletions are then joined into one task,
    // which an owner without files leaves with nothing to wait for.
    std::ranges::transform(FilesOfOwner(parentId), std::back_inserter(deletions),
                           StorageStreamerExtensions::DeleteFile);
    return WhenAll(std::move(deletions));
}

} // namespace kelmora
