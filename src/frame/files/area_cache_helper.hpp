#pragma once

#include "engine/json/json.hpp"
#include "frame/files/storage_streamer.hpp"

#include <functional>

namespace kelmora {

/// Keeps files in one folder of the persistent data folder, seeded from the built-in resources under "areas/". Its
/// tasks may outlive it. A file name that would leave the folder is refused with an error.
class AreaCacheHelper {
public:
    /// Makes the folder. A blank name stands for the persistent data folder itself.
    explicit AreaCacheHelper(std::string subFolderName);

    Files::Path GetCachedFilePath(std::string_view fileName) const;

    /// Seeds the file unless it is there. Fails when there is no such resource, and logs a seed that can't be written.
    Task<> EnsureTextFileInCache(const std::string& fileName) const;
    Task<> EnsureBinaryFileInCache(const std::string& fileName) const;

    /// Null when the file is not cached. A file that holds no `T` is logged and seeded again; without a seed, the task
    /// fails with the `JsonError`.
    template <class T>
    Task<std::shared_ptr<T>> LoadFromCache(const std::string& fileName) const {
        return Load<T>(GetCachedFilePath(fileName), fileName, &ReadOrReseed);
    }
    /// Seeds the file unless it is there, and loads it as `LoadFromCache` does. When the seed can't be written, as on
    /// a full disk, it is read as it is.
    template <class T>
    Task<std::shared_ptr<T>> LoadSeeded(const std::string& fileName) const {
        return Load<T>(GetCachedFilePath(fileName), fileName, &ReadSeeded);
    }

    template <class T>
    Task<> SaveToCache(const std::string& fileName, const T& content) const {
        return StorageStreamerExtensions::WriteFile(GetCachedFilePath(fileName), Json::Write(content));
    }

    Task<> LogManifest() const;

private:
    using Reader = Task<> (*)(Files::Path path, std::string fileName, std::function<void(const std::string&)> parse);

    template <class T>
    static Task<std::shared_ptr<T>> Load(Files::Path path, std::string fileName, Reader read) {
        std::shared_ptr<T> content;
        co_await read(std::move(path), std::move(fileName),
                      [&](const std::string& text) { content = std::make_shared<T>(Json::Read<T>(text)); });
        co_return content;
    }

    static Task<> ReadOrReseed(Files::Path path, std::string fileName, std::function<void(const std::string&)> parse);
    static Task<> ReadSeeded(Files::Path path, std::string fileName, std::function<void(const std::string&)> parse);

    Files::Path _folder;
};

} // namespace kelmora
