#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string_view>

/// The 64-bit hash that content manifests hold. It is not the published hash of that name: a final partial block counts
/// only by its length and, when it has them, its first eight bytes. Existing manifests are bound to that.
namespace kelmora::MurMurHash3 {

/// From the stream's position to its end. Throws on a read error.
uint64_t Hash(std::istream& stream);
uint64_t HashText(std::string_view text);
uint64_t HashFile(const std::filesystem::path& path);

uint64_t Rotl64(uint64_t value, uint8_t count);
uint64_t Fmix(uint64_t k);

} // namespace kelmora::MurMurHash3
