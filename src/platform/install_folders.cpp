/*
 * Works from the place of the running executable, so the working directory has no effect.
 */
#include "platform/install_folders.hpp"

namespace kelmora::InstallFolders {
namespace {

std::filesystem::path BuildFolder() {
    // From `/work/build/debug/bin/game` the three steps up give `/work/build`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

} // namespace

std::filesystem::path Assets() {
    return BuildFolder() / "assets";
}

std::filesystem::path BackendContent() {
    return BuildFolder() / "assets.backend";
}

std::filesystem::path AssetSources() {
    return BuildFolder().parent_path() / "assets";
}

std::filesystem::path EditorOutput() {
    return BuildFolder() / "editor";
}

} // namespace kelmora::InstallFolders
