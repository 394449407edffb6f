#pragma once

#include <filesystem>

/// Where the asset build's output lies, seen from the running program in `build/<preset>/bin/`.
namespace kelmora::InstallFolders {

std::filesystem::path Assets();
/// What the local backend serves.
std::filesystem::path BackendContent();
/// The project's hand-written content, from which the assets are built.
std::filesystem::path AssetSources();
/// Where the pictures of the editor tools go.
std::filesystem::path EditorOutput();

} // namespace kelmora::InstallFolders
