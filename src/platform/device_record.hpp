#pragma once

#include "engine/json/json.hpp"

#include <filesystem>

namespace kelmora {

/// A file in which a device service notes what it was told, one JSON line each, where a phone would act on it. A file
/// that has grown large is set aside under ".1", so that it never fills the disk. Safe from any thread; a failed write
/// is logged.
class DeviceRecord {
public:
    explicit DeviceRecord(std::filesystem::path file) : _file(std::move(file)) {}

    /// Writes `{"Time": ..., "Event": event, "Data": data}`. The data is anything that `Json::Write` takes.
    template <class T>
    void Add(std::string_view event, const T& data) const {
        AddLine(event, Json::Write(data));
    }
    void Add(std::string_view event) const { AddLine(event, "{}"); }

private:
    void AddLine(std::string_view event, std::string_view dataJson) const;

    std::filesystem::path _file;
};

} // namespace kelmora
