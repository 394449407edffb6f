#pragma once

#include "engine/files/files.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

/// Whole-file reads and writes off the main thread. Operations on one path are served one at a time, in the order in
/// which they were asked for, so a read sees every earlier write. A failure fails the task and is not logged.
namespace StorageStreamerExtensions {

/// "" for a missing file, and for an empty one, which is logged.
Task<std::string> ReadFile(Files::Path path);
/// Replaces the file as a whole or not at all, and is carried out even when the game quits right after.
Task<> WriteFile(Files::Path path, std::string text);
/// Deletes the file in its turn, if it is there.
Task<> DeleteFile(Files::Path path);

/// Whether an operation on that path is under way or waiting.
bool IsFileLocked(const Files::Path& path);

} // namespace StorageStreamerExtensions

/// Marks a store that reads and writes its files through `StorageStreamerExtensions`.
class IStorageStreamer {
public:
    virtual ~IStorageStreamer() = default;
};

} // namespace kelmora
