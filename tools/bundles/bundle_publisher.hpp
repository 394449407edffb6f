#pragma once

#include "engine/files/files.hpp"

namespace kelmora {

/// Packs the built assets below "Assets/AssetBundles/" into bundles: "Core/" becomes "core", and each "Areas/Area_N/"
/// "area_N". The local backend gets them all, with a manifest for each platform; the game gets the manifest and the
/// seed bundles with their ".meta" files. Only files that change are written.
void PublishBundles(const std::string& version, const Files::Path& assetFolder, const Files::Path& backendFolder);

} // namespace kelmora
