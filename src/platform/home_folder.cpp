/*
 * Creates the folder of an installation and holds an exclusive lock on it. The lock sits on a
 * descriptor of the root folder itself, so closing that descriptor gives it up.
 */
#include "platform/home_folder.hpp"

#include "engine/files/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace kelmora {

HomeFolder::HomeFolder(const std::filesystem::path& root) : _root(std::filesystem::absolute(root)) {
    std::error_code error;
    std::filesystem::create_directories(DataFolder(), error);
    // Without O_CLOEXEC, a program started from here would inherit the descriptor and could hold
    // the lock after this process has ended.
    _lock = error ? -1 : open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot use the home folder " + _root.string());
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor doesn't run for a constructor that throws, so the descriptor is closed
        // here.
        close(_lock);
        throw std::runtime_error("Another game is using the home folder " + _root.string());
    }
    // Held alone now, so whatever a write left half-way belongs to a game that was killed.
    Files::RemoveLeftovers(_root);
}

HomeFolder::~HomeFolder() {
    close(_lock);
}

std::filesystem::path HomeFolder::Default() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "kelmora";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/kelmora";
}

} // namespace kelmora
