/*
 * Reads and writes whole files through POSIX descriptors, lists folders, and turns outside names
 * into paths. OpenFile owns a descriptor for the length of one operation and reports failures as
 * `std::system_error`. Replace writes under a name from TemporaryBeside and then renames, while
 * List and RemoveLeftovers recognise such files by their names. CheckedChild adds one condition
 * and leaves the rest to CheckedPath.
 */
#include "engine/files/files.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

namespace kelmora::Files {
namespace {

constexpr std::string_view TEMPORARY_EXTENSION = ".partial";

void Refuse(std::string_view id) {
    Log::Warning(fmt::format("Refused the id {:?}, which would not stay inside its folder.", id));
}
constexpr mode_t SHARED_MODE = 0644;
constexpr mode_t PRIVATE_MODE = 0600;

class OpenFile {
public:
    // `mode` matters only with O_CREAT. O_CLOEXEC keeps the descriptor out of programs started by
    // exec. When opening fails the constructor throws, so the destructor never closes an invalid
    // descriptor.
    OpenFile(const Path& path, int flags, mode_t mode = 0) : _path(path) {
        _descriptor = open(path.c_str(), flags | O_CLOEXEC, mode);
        if (_descriptor < 0) {
            Fail("open");
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        char buffer[64 * 1024];
        // Zero means the end of the file and ends the loop. An error is negative and so enters the
        // body, where a read interrupted by a signal is simply tried again.
        while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
            if (count > 0) {
                bytes.append(buffer, count);
            } else if (errno != EINTR) {
                Fail("read");
            }
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                // The system may take fewer bytes than offered, so the loop goes on with the rest.
                bytes.remove_prefix(count);
            } else if (errno != EINTR) {
                Fail("write");
            }
        }
    }

    void Flush() const {
        if (fdatasync(_descriptor) != 0) {
            Fail("flush");
        }
    }

private:
    [[noreturn]] void Fail(std::string_view action) const {
        // Saved first, because building the message may itself change `errno`.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, _path.string()));
    }

    Path _path;
    int _descriptor;
};

void MakeParentFolders(const Path& path) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
}

/// A name of its own for each write, so that two threads replacing one file don't mix their bytes.
Path TemporaryBeside(const Path& path) {
    static std::atomic<unsigned> counter;
    // Staying in the target's folder keeps the rename within one file system. The process id tells
    // processes apart and the counter tells writes within one apart: the first write of process
    // 812 goes to ".812-0.partial".
    return path.parent_path() / fmt::format(".{}-{}{}", getpid(), counter++, TEMPORARY_EXTENSION);
}

bool IsTemporary(const Path& path) {
    return path.filename().string().starts_with('.') && path.extension() == TEMPORARY_EXTENSION;
}

} // namespace

const Path& PersistentDataFolder() {
    return Engine::Current().Settings().PersistentDataFolder;
}

std::optional<std::string> ReadBytes(const Path& path) {
    try {
        return OpenFile(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        // Only a missing file counts as no content. Others, such as a denied permission, go on to
        // the caller.
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

std::optional<std::string> ReadText(const Path& path) {
    const auto bytes = ReadBytes(path);
    // The view without the mark points into `bytes`, which ends with this function, so it is
    // copied.
    return bytes ? std::optional(std::string(WithoutByteOrderMark(*bytes))) : std::nullopt;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

void Replace(const Path& path, std::string_view bytes, Access access) {
    MakeParentFolders(path);
    const Path temporary = TemporaryBeside(path);
    try {
        // The mode is set as the file is created, so private content is never readable by others
        // in between. As the new file takes the old one's place, the result has this mode and not
        // that of the file it replaces.
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC,
                            access == Access::OwnerOnly ? PRIVATE_MODE : SHARED_MODE);
        file.Write(bytes);
        // The data has to reach the disk before the rename, or a power cut could leave the new
        // name on a file without its content.
        file.Flush();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        // A failed rename lands here too, as `filesystem_error` is a `system_error`. An error from
        // this removal is dropped so that the first one is reported.
        std::filesystem::remove(temporary, ignored);
        throw std::system_error(error.code(), "Cannot write " + path.string());
    }
}

void Append(const Path& path, std::string_view bytes) {
    MakeParentFolders(path);
    // O_APPEND puts each write at the file's current end. Unlike Replace, this neither flushes nor
    // undoes a write that fails halfway.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, SHARED_MODE).Write(bytes);
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // The iterator below would throw for a missing folder. A path to something other than a folder
    // gives an empty list too.
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Path found = entry.path().extension();
        // Without a wanted extension, every ".partial" file is passed over, whoever made it.
        const bool isWanted = extension.empty() ? found != TEMPORARY_EXTENSION : found == extension;
        if (isWanted && entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void RemoveLeftovers(const Path& folder) {
    std::error_code error;
    // Uses the forms that report through `error` instead of throwing: a missing folder ends the
    // loop at once, and a failure on the way ends the walk quietly.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporary(entry->path()) && entry->is_regular_file(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

std::optional<Path> CheckedPath(const Path& folder, std::string_view relative) {
    const auto isOutside = [](std::string_view segment) {
        return segment.empty() || segment == "." || segment == "..";
    };
    // Split yields at least one piece, so an empty text is refused for its empty segment, as are
    // "/a", "a//b" and "a/". The leading slash matters most, since joining an absolute path would
    // discard `folder`. A NUL would cut the path short where it is passed on as a C string.
    const bool isRefused = relative.find('\\') != std::string_view::npos ||
                           relative.find('\0') != std::string_view::npos ||
                           std::ranges::any_of(Split(relative, '/'), isOutside);
    if (isRefused) {
        Refuse(relative);
        return std::nullopt;
    }
    return folder / relative;
}

std::optional<Path> CheckedChild(const Path& folder, std::string_view name) {
    // Only the slash is checked here. An empty name, "." and ".." are left to CheckedPath.
    if (name.find('/') != std::string_view::npos) {
        Refuse(name);
        return std::nullopt;
    }
    return CheckedPath(folder, name);
}

} // namespace kelmora::Files
