#pragma once

#include <filesystem>

/// Where the asset build's output lies, seen from the running program in `build/<preset>/bin/`.
namespace kelmora::InstallFolders {

std::filesystem::path Assets();
/// What the local backend serves.
std::filesystem::path BackendContent();

} // namespace kelmora::InstallFolders
