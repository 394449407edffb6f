#pragma once

#include "engine/files/zip_archive.hpp"
#include "engine/json/json.hpp"

namespace kelmora::ZipHelper {

inline std::string GetBytesFromEntry(const ZipArchive::Entry& entry) {
    return entry.Archive->Read(entry);
}

/// The entry's JSON content; the default of `T` for no entry.
template <class T>
T GetObjectFromEntry(const std::optional<ZipArchive::Entry>& entry) {
    return entry ? Json::Read<T>(GetBytesFromEntry(*entry)) : T{};
}

} // namespace kelmora::ZipHelper
