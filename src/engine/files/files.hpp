#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Safe from any thread. Failures throw `std::system_error` with the path in the message. Bytes
/// travel in `std::string`.
namespace kelmora::Files {

using Path = std::filesystem::path;

enum class Access { Everyone, OwnerOnly };

const Path& PersistentDataFolder();

/// None when there is no such file.
std::optional<std::string> ReadBytes(const Path& path);
/// The same, without a leading byte-order mark.
std::optional<std::string> ReadText(const Path& path);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Writes a temporary file, flushes it and renames it over `path`, so that a kill or a full disk leaves the old file
/// or the new one, never a part. Makes missing folders.
void Replace(const Path& path, std::string_view bytes, Access access = Access::Everyone);
/// Makes the file and its folders when they are missing.
void Append(const Path& path, std::string_view bytes);

/// The files directly in a folder, by name; only those with that extension (".json") when one is given. Leftovers of
/// an interrupted `Replace` are not listed, and a missing folder holds nothing.
std::vector<Path> List(const Path& folder, std::string_view extension = {});

/// Deletes what interrupted `Replace` calls left anywhere below `folder`. Only for a folder that nothing else writes
/// to meanwhile: a `Replace` under way elsewhere would lose its file.
void RemoveLeftovers(const Path& folder);

/// The only way from outside text to a path: `folder / relative`, or none when the text is empty or absolute, holds a
/// backslash or NUL, or has an empty, "." or ".." segment. A refusal logs one warning line. Whether the text is refused
/// does not depend on the folder, so that an id can be checked before it is sent anywhere.
std::optional<Path> CheckedPath(const Path& folder, std::string_view relative);
/// The same for text that must be a single name, without any '/'.
std::optional<Path> CheckedChild(const Path& folder, std::string_view name);

} // namespace kelmora::Files
