#include "platform/install_folders.hpp"

namespace kelmora::InstallFolders {
namespace {

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

} // namespace

std::filesystem::path Assets() {
    return BuildFolder() / "assets";
}

std::filesystem::path BackendContent() {
    return BuildFolder() / "assets.backend";
}

} // namespace kelmora::InstallFolders
