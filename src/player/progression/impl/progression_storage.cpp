#include "player/progression/impl/progression_storage.hpp"

#include "engine/core/strings.hpp"
#include "frame/logging/logger.hpp"
#include "player/progression/impl/record_mending.hpp"

#include <fmt/ranges.h>

namespace kelmora {

std::shared_ptr<UserProgression> ProgressionStorage::GetLocalProgression() {
    const std::optional<std::string> text = Files::ReadText(_path);
    if (!text) {
        return nullptr;
    }
    std::shared_ptr<UserProgression> progression;
    try {
        progression = IsBlank(*text) ? nullptr : Json::Read<std::shared_ptr<UserProgression>>(*text);
    } catch (const JsonError&) {
        Logger().Info("{} Failed to deserialize user progression, creating new one.", LogChannel::Progression);
        SetDamagedFileAside();
        return nullptr;
    }
    if (!progression) {
        Logger().Error("{} Failed to deserialize user progression.", LogChannel::Progression);
        return nullptr;
    }
    std::erase(progression->MissionInfo.Active, nullptr);
    std::erase(progression->AreaInfo.TileBonuses, nullptr);
    if (const auto mended = RecordMending::MendUnreachable(*progression); !mended.empty()) {
        Logger().Warning("{} The record holds what no game reaches, mended: {}.", LogChannel::Progression,
                         fmt::to_string(fmt::join(mended, ", ")));
    }
    Logger().Info("{} Loaded from disk", LogChannel::Progression);
    return progression;
}

void ProgressionStorage::Save(const UserProgression& progression) {
    Files::Replace(_path, Json::Write(progression));
    Logger().Info("{} Saved to disk", LogChannel::Progression);
}

void ProgressionStorage::SetDamagedFileAside() const {
    Files::Path aside = _path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", _path.string(), number);
    }
    std::filesystem::rename(_path, aside);
}

} // namespace kelmora
