#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/json/json.hpp"

namespace kelmora::Fuzzing {

/// An engine without assets or a log, for the rest of the process. Gives the input as text.
inline std::string_view Begin(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const Log::Sink earlier = Log::Redirect([](Log::Severity, std::string_view) {});
    [[maybe_unused]] static const Engine* engine = new Engine({.Seed = 1, .SteppedClockStart = UtcTime()});
    return {reinterpret_cast<const char*>(data), size};
}

/// Bad input may be refused with a `JsonError`, and in no other way.
template <class Read>
void Try(Read read) {
    try {
        read();
    } catch (const JsonError&) {
        return;
    }
}

template <class... Records>
void ReadAsEach(const JsonValue& json) {
    (Try([&] { Json::Read<Records>(json); }), ...);
}

/// What could be read must survive being saved and read again.
template <class Record>
void ReadAndSave(const JsonValue& json) {
    std::optional<std::string> saved;
    Try([&] { saved = Json::Write(Json::Read<Record>(json)); });
    if (saved) {
        Json::Read<Record>(*saved);
    }
}

} // namespace kelmora::Fuzzing
