/*
 * Copies built-in resources into a cache folder and reads them back from there. A read hands the
 * text to the caller's parse function; when that rejects it, the seed is written again and parsed
 * instead. The steps are free or static functions that own their arguments, so a running task
 * needs nothing from the helper.
 */
#include "frame/files/area_cache_helper.hpp"

#include "engine/assets/asset_library.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

using namespace StorageStreamerExtensions;

std::string SeedKey(const std::string& fileName) {
    return "areas/" + fileName;
}

std::string SeedBytes(const std::string& fileName) {
    return Resources().Get<TextAsset>(SeedKey(fileName))->Bytes;
}

/// Whether the seed was written. One that can't be, as on a full disk, is logged.
Task<bool> Seed(Files::Path path, std::string fileName) {
    try {
        co_await WriteFile(std::move(path), SeedBytes(fileName));
    } catch (const std::system_error& error) {
        Logger().Error(fmt::format("{} The local file {} can't be cached.", LogChannel::AssetBundles, fileName), error);
        // Lets ReadSeeded fall back on the resource itself; other kinds of error pass through to
        // the caller.
        co_return false;
    }
    Logger().Info("{} Saved local file to cache: {}", LogChannel::AssetBundles, fileName);
    co_return true;
}

Task<> SeedIfMissing(Files::Path path, std::string fileName) {
    if (!std::filesystem::exists(path)) {
        co_await Seed(std::move(path), std::move(fileName));
    }
}

Task<> LogFile(Files::Path path) {
    if (!std::filesystem::exists(path)) {
        Logger().Error("Manifest not found");
        co_return;
    }
    Logger().Info(co_await ReadFile(path));
}

} // namespace

AreaCacheHelper::AreaCacheHelper(std::string subFolderName) : _folder(Files::PersistentDataFolder()) {
    if (!IsBlank(subFolderName)) {
        _folder /= subFolderName;
        std::filesystem::create_directories(_folder);
    }
}

Files::Path AreaCacheHelper::GetCachedFilePath(std::string_view fileName) const {
    auto path = Files::CheckedPath(_folder, fileName);
    if (!path) {
        throw std::invalid_argument(fmt::format("\"{}\" is no name for a cached file.", fileName));
    }
    return *std::move(path);
}

Task<> AreaCacheHelper::EnsureTextFileInCache(const std::string& fileName) const {
    // The path is checked before any task exists, so a bad name throws from the call itself.
    return SeedIfMissing(GetCachedFilePath(fileName), fileName);
}

Task<> AreaCacheHelper::EnsureBinaryFileInCache(const std::string& fileName) const {
    return SeedIfMissing(GetCachedFilePath(fileName), fileName);
}

Task<> AreaCacheHelper::LogManifest() const {
    return LogFile(GetCachedFilePath("manifest.json"));
}

Task<> AreaCacheHelper::ReadOrReseed(Files::Path path, std::string fileName,
                                     std::function<void(const std::string&)> parse) {
    // A write still waiting its turn may be about to create the file, so a missing file counts as
    // absent only when no operation is pending. Parse is then not called, which leaves the
    // caller's result null.
    if (!IsFileLocked(path) && !std::filesystem::exists(path)) {
        co_return;
    }
    try {
        parse(co_await ReadFile(path));
        co_return;
    } catch (const JsonError& error) {
        Logger().Error(fmt::format("{} The cached file {} can't be read.", LogChannel::AssetBundles, fileName), error);
        if (!Resources().Find<TextAsset>(SeedKey(fileName))) {
            // With no seed to fall back on, the parse error goes to the caller and the file stays
            // as it is.
            throw;
        }
    }
    // Stands outside the handler because a coroutine can't await inside a catch block.
    co_await Seed(path, fileName);
    // Parses the resource rather than the file, so the result doesn't depend on whether the write
    // succeeded.
    parse(SeedBytes(fileName));
}

Task<> AreaCacheHelper::ReadSeeded(Files::Path path, std::string fileName,
                                   std::function<void(const std::string&)> parse) {
    // The seed is tried only when the file is missing; if it can't be written, there is nothing to
    // read back.
    if (!std::filesystem::exists(path) && !co_await Seed(path, fileName)) {
        parse(SeedBytes(fileName));
        co_return;
    }
    co_await ReadOrReseed(std::move(path), std::move(fileName), std::move(parse));
}

} // namespace kelmora
