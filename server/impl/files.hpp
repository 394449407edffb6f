#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::server {

/// Nothing when there is no readable, regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Reads a file that a client named. Nothing when the name, or a link on its way, leads out of the folder.
std::optional<std::string> ReadFileBelow(const std::filesystem::path& folder, std::string_view name);

/// Replaces the file, whole or not at all, with one of mode 0600. Throws std::system_error.
void WritePrivateFile(const std::filesystem::path& file, std::string_view text);

} // namespace kelmora::server
