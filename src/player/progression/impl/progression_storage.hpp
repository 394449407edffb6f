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

/// The record's file, read and written on the calling thread. One that does not parse is renamed, so that the next save
/// does not destroy what might be rescued; values that no game reaches are mended as they are read. Errors of the file
/// system are thrown.
class ProgressionStorage final : public IProgressionStorage {
public:
    std::shared_ptr<UserProgression> GetLocalProgression() override;
    void Save(const UserProgression& progression) override;

private:
    void SetDamagedFileAside() const;

    Files::Path _path = Files::PersistentDataFolder() / "kelmora_progression.json";
};

} // namespace kelmora
