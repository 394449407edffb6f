/*
 * Builds the JSON line on its own, then appends it under one lock shared by every record, since
 * two records may name the same file.
 */
#include "platform/device_record.hpp"

#include "engine/core/log.hpp"
#include "engine/files/files.hpp"
#include "engine/time/calendar.hpp"

#include <mutex>

namespace kelmora {

namespace {

constexpr uintmax_t MAX_FILE_BYTES = 1 << 20;

std::mutex writing;

} // namespace

void DeviceRecord::AddLine(std::string_view event, std::string_view dataJson) const {
    JsonWriter line;
    line.BeginObject();
    line.Key("Time");
    line.Text(FormatRoundTrip(Time::UtcNow()));
    line.Key("Event");
    line.Text(event);
    line.Key("Data");
    // Goes in as it is, so it has to be valid JSON already.
    line.Raw(dataJson);
    line.EndObject();

    const std::scoped_lock lock(writing);
    try {
        // Checked before the append, so a file can pass the limit by its last line. The rename
        // replaces an earlier ".1", which keeps one old file at most.
        if (std::filesystem::exists(_file) && std::filesystem::file_size(_file) > MAX_FILE_BYTES) {
            std::filesystem::rename(_file, _file.native() + ".1");
        }
        Files::Append(_file, line.Result() + '\n');
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
}

} // namespace kelmora
