/*
 * Packs files into a zip archive in memory and reads entries out of one, with libzip working on
 * byte buffers. Pack lets the library write into a source and then reads that source back as a
 * string. A ZipArchive keeps its bytes, the opened archive and a mutex in its Handle. Entries and
 * Read both hold the mutex, and Find goes through Entries. Check turns the failures it is given
 * into exceptions.
 */
#include "engine/files/zip_archive.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace kelmora {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// 1980-01-01 00:00, the format's earliest time, which no time zone shifts.
constexpr zip_uint16_t FIXED_DOS_DATE = 1 << 5 | 1;

void Check(bool succeeded, std::string_view action) {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("Cannot {} the zip archive.", action));
    }
}

Source SourceOver(std::string_view bytes) {
    // The zero means that libzip neither copies nor frees the bytes, so they must outlive the
    // source.
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
    Check(source != nullptr, "make room for");
    return source;
}

/// The archive takes a share of the source.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    Check(archive != nullptr, "open");
    // A successful open takes over one reference, while the caller's pointer still frees its own,
    // so a second one is needed. After a failed open nothing was taken, which is why this comes
    // after the check.
    zip_source_keep(source.get());
    return archive;
}

/// Grows with what is really there, since a claimed length may be a lie.
template <class ReadSome>
std::string ReadUpTo(uint64_t limit, ReadSome readSome) {
    std::string bytes;
    char buffer[64 * 1024];
    while (const zip_int64_t count = readSome(buffer, sizeof buffer)) {
        // A negative count is an error. The limit is tested before appending, so an entry that
        // claims 10 bytes and delivers 11 throws, while one that delivers fewer passes.
        Check(count > 0 && bytes.size() + count <= limit, "read");
        bytes.append(buffer, count);
    }
    return bytes;
}

} // namespace

// The order of members matters: they are destroyed from the last to the first, so `Zip` goes
// before the `Bytes` that it reads from.
struct ZipArchive::Handle {
    std::string Bytes;
    Archive Zip{nullptr, &zip_discard};
    std::mutex Mutex;
};

ZipArchive::ZipArchive(std::string bytes) : _handle(std::make_unique<Handle>(std::move(bytes))) {
    Check(!_handle->Bytes.empty(), "open");
    // Opened only once the bytes lie in the Handle, whose place on the heap stays the same while
    // the archive points at them.
    _handle->Zip = Open(SourceOver(_handle->Bytes), ZIP_RDONLY | ZIP_CHECKCONS);
}

// Defined here because deleting the Handle needs its full definition.
ZipArchive::~ZipArchive() = default;

std::string ZipArchive::Pack(const std::vector<std::pair<std::string, std::string>>& files) {
    if (files.empty()) {
        // Only the closing record, which the library would not write at all.
        return std::string("PK\x05\x06").append(18, '\0');
    }
    const Source target = SourceOver({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [path, bytes] : files) {
        Source source = SourceOver(bytes);
        // A path that occurs twice fails here, as overwriting is not asked for. The content is not
        // copied, so `files` has to stay unchanged until the archive is closed.
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        Check(index >= 0, "add to");
        // The archive owns the source only after a successful add. Releasing it earlier would leak
        // it on failure, and not at all would free it twice.
        std::ignore = source.release();
        // A fixed date keeps the time of packing out of the archive.
        zip_file_set_dostime(archive.get(), index, 0, FIXED_DOS_DATE, 0);
    }
    Check(zip_close(archive.get()) == 0, "write");
    // A successful close has already freed the archive. After a failed one the pointer still owns
    // it and discards it.
    std::ignore = archive.release();

    // Our own reference to `target` outlives the closed archive, so the written bytes can still be
    // read from it.
    Check(zip_source_open(target.get()) == 0, "read back");
    return ReadUpTo(UINT64_MAX, [&](char* buffer, size_t size) { return zip_source_read(target.get(), buffer, size); });
}

std::vector<ZipArchive::Entry> ZipArchive::Entries() const {
    const std::scoped_lock lock(_handle->Mutex);
    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_handle->Zip.get(), 0); ++index) {
        zip_stat_t facts;
        Check(zip_stat_index(_handle->Zip.get(), index, 0, &facts) == 0, "list");
        // A name that ends in a slash stands for a folder and has no content to read.
        if (!std::string_view(facts.name).ends_with('/')) {
            entries.push_back({this, facts.name, facts.size});
        }
    }
    return entries;
}

std::optional<ZipArchive::Entry> ZipArchive::Find(std::string_view name) const {
    const std::vector<Entry> entries = Entries();
    // Names must match exactly, letter case included, and the first match wins.
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

std::string ZipArchive::Read(const Entry& entry) const {
    // Goes by the claimed length, before anything is opened. ReadUpTo then holds the entry to that
    // claim.
    if (entry.Length > INT32_MAX) {
        throw std::overflow_error(fmt::format("The zip entry {} is too large.", entry.Name));
    }
    const std::scoped_lock lock(_handle->Mutex);
    // Declared after the lock, so the entry is closed while the mutex is still held.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(_handle->Zip.get(), entry.Name.c_str(), 0),
                                                                  &zip_fclose);
    Check(file != nullptr, "read");
    return ReadUpTo(entry.Length, [&](char* buffer, size_t size) { return zip_fread(file.get(), buffer, size); });
}

} // namespace kelmora
