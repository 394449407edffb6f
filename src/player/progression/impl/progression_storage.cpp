/*
 * Reads the progression record from its file and writes it back whole, as JSON. Text that can't be
 * read into a record goes to KeepUnreadable, which tries to put a copy aside before a later save
 * replaces the file. If that fails, it sets a hold that makes Save do nothing. Loading therefore
 * has to come before the first save.
 */
#include "player/progression/impl/progression_storage.hpp"

#include "engine/core/strings.hpp"
#include "frame/logging/logger.hpp"
#include "player/progression/impl/record_mending.hpp"

#include <fmt/ranges.h>

namespace kelmora {

namespace {

/// A file that is JSON holds the player's values, and one that is not only some of them.
bool IsJson(std::string_view text) {
    try {
        // Only whether this throws matters; the parsed value is dropped.
        JsonValue::Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

std::shared_ptr<UserProgression> ProgressionStorage::GetLocalProgression() {
    const std::optional<std::string> text = Files::ReadText(_path);
    if (!text) {
        return nullptr;
    }
    std::shared_ptr<UserProgression> progression;
    try {
        // Blank text gives null without a copy being made, as there is nothing in it to rescue.
        progression = IsBlank(*text) ? nullptr : Json::Read<std::shared_ptr<UserProgression>>(*text);
    } catch (const JsonError& error) {
        Logger().Info("{} Failed to deserialize user progression, creating new one.", LogChannel::Progression);
        // KeepUnreadable does its work as an argument of this message, so the call must stay even
        // if the message goes.
        Logger().Warning("{} The record can't be read ({}); {}.", LogChannel::Progression, error.what(),
                         KeepUnreadable(*text));
        return nullptr;
    }
    if (!progression) {
        Logger().Error("{} Failed to deserialize user progression.", LogChannel::Progression);
        return nullptr;
    }
    // Other code, such as the mapper, dereferences the missions, so nulls from the file must not
    // get through.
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
    if (_isHeld) {
        return;
    }
    Files::Replace(_path, Json::Write(progression));
    Logger().Info("{} Saved to disk", LogChannel::Progression);
}

// A copy that is JSON is not given up for one that is not, such as what a damaged disk or a cut-off write leaves.
std::string ProgressionStorage::KeepUnreadable(const std::string& text) {
    const std::string kept = _keptPath.filename().string();
    try {
        const std::optional<std::string> before = Files::ReadText(_keptPath);
        // The same file read again in a later run ends here, and nothing is rewritten.
        if (before == text) {
            return fmt::format("it is kept as {} already", kept);
        }
        // Text that is JSON but doesn't fit the record still replaces the kept copy.
        if (before && IsJson(*before) && !IsJson(text)) {
            return fmt::format("it is not kept, as {}, kept before, holds more of what might be rescued", kept);
        }
        Files::Replace(_keptPath, text);
        return fmt::format("it is kept as {}{}", kept, before ? ", in place of the one kept before" : "");
    } catch (const std::system_error& error) {
        // Set when reading or writing the kept file fails. Nothing clears it, so it holds for the
        // life of this object.
        _isHeld = true;
        Logger().Error(fmt::format("{} The unreadable record can't be kept as {}.", LogChannel::Progression, kept),
                       error);
        return "nothing is saved over it in this run";
    }
}

} // namespace kelmora
