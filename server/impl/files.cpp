/*
 * Reads whole files into strings and replaces files in one step. ReadFileBelow first resolves a
 * client's name to a real path under the folder and only then hands it to ReadFile. A file that
 * can't be opened reads as nothing, while a failed write throws with the system's reason.
 */
#include "server/impl/files.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kelmora::server {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::optional<std::string> ReadFileBelow(const fs::path& folder, std::string_view name) {
    // For the system a path ends at its first NUL, so the file opened could differ from the name
    // given.
    if (name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) {
        return std::nullopt;
    }
    // Joining an absolute path would discard the root, so the leading slash is dropped.
    const fs::path file = fs::canonical(root / fs::path(name).relative_path(), error);
    // Compares whole components: /srv/content-old/x isn't inside /srv/content, though its text
    // begins alike.
    const bool staysInside = !error && std::ranges::mismatch(root, file).in1 == root.end();
    return staysInside ? ReadFile(file) : std::nullopt;
}

void WritePrivateFile(const fs::path& file, std::string_view text) {
    std::string temporary = file.string() + ".XXXXXX";
    // Made beside the target, so that the final rename stays within one file system.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Can't write " + file.string());
    }
    // A write may take only a part; the next one tells why it can't take more, as a full disk does.
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        written += static_cast<size_t>(count);
    }
    const bool isWritten = written == text.size() && fsync(descriptor) == 0;
    // Kept now, because close and unlink may change errno.
    const int reason = errno;
    close(descriptor);
    if (!isWritten) {
        unlink(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), "Can't write " + file.string());
    }
    fs::rename(temporary, file);
}

} // namespace kelmora::server
