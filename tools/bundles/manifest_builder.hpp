#pragma once

#include "content/bundles/manifest.hpp"
#include "engine/files/files.hpp"

/// Describes a folder of built bundles.
namespace kelmora::ManifestBuilder {

/// Writes "manifest.json" into the folder. An invalid version is logged, and gives false. Throws for an unknown
/// platform, and for a file without an extension that is no known bundle.
bool Build(const std::string& version, int platformId, const Files::Path& bundleFolder);

/// The same manifest, without writing it.
std::optional<Manifest> Describe(const std::string& version, int platformId, const Files::Path& bundleFolder);

/// As it stands in addresses.
std::string PlatformName(int platformId);

} // namespace kelmora::ManifestBuilder
