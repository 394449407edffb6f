/*
 * Serves areas, manifests, products, pictures and bundles from the content folder. The handlers
 * keep nothing between calls and go back to the files for each request. A missing file leads to a
 * 404, a 304 or an empty list, depending on the request, whereas a JSON file that does not parse
 * raises an error that names it.
 */
#include "server/impl/content.hpp"

#include "server/impl/body.hpp"
#include "server/impl/files.hpp"
#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <map>

namespace kelmora::server::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xFF\xD8";
constexpr const char* Bytes = "application/octet-stream";

std::optional<Json> ReadJson(const fs::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        // Empty means that there is no text to be had, which callers treat as a normal case;
        // broken JSON throws below instead.
        return std::nullopt;
    }
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error(file.string() + " is not JSON");
    }
    return json;
}

/// By id, which is the order of the journey.
std::map<int, Json> ReadAreas(const Call& call) {
    std::map<int, Json> areas;
    std::error_code noFolder;
    // Given an error code, the iterator of a folder that cannot be opened is simply at its end, so
    // there are no areas and no exception.
    for (const fs::path& file : fs::directory_iterator(call.Settings.ContentFolder / "areas", noFolder)) {
        if (std::optional<Json> area = file.extension() == ".json" ? ReadJson(file) : std::nullopt) {
            const int id = area->value("Id", 0);
            // Ids must differ between files: a second area with the same id replaces the first,
            // and a folder is listed in no set order. An area without an id is filed under 0.
            areas[id] = std::move(*area);
        }
    }
    return areas;
}

Response Manifest(const Call& call, std::string_view platform) {
    // A request without a timestamp counts as holding 0. One that has a timestamp which is no
    // number leaves `held` empty and is refused.
    const std::optional<int> held = call.Request.Timestamp.empty() ? 0 : ParseInt(call.Request.Timestamp);
    if (!held) {
        throw Refusal(Status::BadRequest, "ts is not a number");
    }
    // An empty manifest would replace the one that the game shipped with, so having none means "nothing newer".
    const std::optional<Json> manifest =
        ReadJson(call.Settings.ContentFolder / "manifests" / fmt::format("{}.json", platform));
    // Only equality counts: a game that holds 7 is also sent a manifest with timestamp 5.
    if (!manifest || manifest->value("Timestamp", 0) == *held) {
        return {Status::NotModified};
    }
    return Reply(*manifest);
}

std::string NamedFile(const Call& call, const char* folder) {
    std::optional<std::string> bytes = ReadFileBelow(call.Settings.ContentFolder / folder, call.Argument);
    if (!bytes) {
        throw Refusal(Status::NotFound, "There is no such file");
    }
    return std::move(*bytes);
}

const char* PictureType(std::string_view bytes) {
    // The first bytes decide the type, not the file name, and anything unknown goes out as plain
    // bytes.
    if (bytes.starts_with(PngSignature)) {
        return "image/png";
    }
    return bytes.starts_with(JpegSignature) ? "image/jpeg" : Bytes;
}

} // namespace

Response AreaRegistry(const Call& call) {
    Json items = Json::array();
    for (const auto& [id, area] : ReadAreas(call)) {
        // The registry gives only id and status, with 0 for a missing status; `Areas` sends the
        // whole records.
        items.push_back({{"Id", id}, {"Status", area.value("Status", 0)}});
    }
    return Reply({{"Areas", items}});
}

Response Areas(const Call& call) {
    Json areas = Json::array();
    // The map belongs to this loop alone, so its areas can be moved out instead of copied.
    for (auto& [id, area] : ReadAreas(call)) {
        areas.push_back(std::move(area));
    }
    return Reply(areas);
}

Response Area(const Call& call) {
    const std::map<int, Json> areas = ReadAreas(call);
    const std::optional<int> id = ParseInt(call.Argument);
    // An argument that is no number gets the same 404 as an unknown id, and `at` below cannot
    // fail.
    if (!id || !areas.contains(*id)) {
        throw Refusal(Status::NotFound, "There is no such area");
    }
    return Reply(areas.at(*id));
}

Response AndroidManifest(const Call& call) {
    return Manifest(call, "android");
}

Response IosManifest(const Call& call) {
    return Manifest(call, "ios");
}

Response Products(const Call& call) {
    // Having no product file means having no products.
    return Reply(ReadJson(call.Settings.ContentFolder / "products.json").value_or(Json::array()));
}

Response Picture(const Call& call) {
    std::string bytes = NamedFile(call, "images");
    // Braced values are evaluated from left to right, so the type is read from the bytes before
    // they are moved away.
    return {Status::Ok, PictureType(bytes), std::move(bytes)};
}

Response Bundle(const Call& call) {
    return {Status::Ok, Bytes, NamedFile(call, "bundles")};
}

} // namespace kelmora::server::content
