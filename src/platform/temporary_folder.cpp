/*
 * Owns a uniquely named folder under the system's temporary directory.
 */
#include "platform/temporary_folder.hpp"

#include <cstdlib>

namespace kelmora {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelmora-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace kelmora
