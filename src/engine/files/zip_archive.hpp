#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelmora {

/// A zip archive held in memory. Safe from any thread. Damage throws `std::runtime_error`.
class ZipArchive {
public:
    struct Entry {
        const ZipArchive* Archive;
        std::string Name;
        /// Uncompressed, as the archive claims it.
        uint64_t Length;
    };

    explicit ZipArchive(std::string bytes);
    ~ZipArchive();

    /// Packs files given as path and bytes. The same files always give the same archive.
    static std::string Pack(const std::vector<std::pair<std::string, std::string>>& files);

    /// The files, without folders.
    std::vector<Entry> Entries() const;
    std::optional<Entry> Find(std::string_view name) const;
    /// Refuses an entry of 2 GiB or more.
    std::string Read(const Entry& entry) const;

private:
    struct Handle;
    std::unique_ptr<Handle> _handle;
};

} // namespace kelmora
