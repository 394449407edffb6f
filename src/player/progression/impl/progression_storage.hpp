#pragma once

#include "engine/files/files.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

class IProgressionStorage {
public:
    virtual ~IProgressionStorage() = default;

    /// Null when there is no record that can be used.
    virtual std::shared_ptr<UserProgression> GetLocalProgression() = 0;
    virtual void Save(const UserProgression& progression) = 0;
};

/// The record's file, read and written on the calling thread. Values that no game reaches are mended as they are read.
/// A file that can't be read is copied beside it, under one name, before a new record replaces it, so that what might
/// be rescued is never destroyed; a copy kept before gives way only to one that holds at least as much. While a copy
/// can't be written, nothing is saved. Other errors of the file system are thrown.
class ProgressionStorage final : public IProgressionStorage {
public:
    std::shared_ptr<UserProgression> GetLocalProgression() override;
    void Save(const UserProgression& progression) override;

private:
    /// What became of it, for the log.
    std::string KeepUnreadable(const std::string& text);

    Files::Path _path = Files::PersistentDataFolder() / "kelmora_progression.json";
    Files::Path _keptPath = Files::PersistentDataFolder() / "kelmora_progression.json.damaged";
    /// Whether an unreadable file lies there that could not be kept.
    bool _isHeld = false;
};

} // namespace kelmora
