/*
 * Hashes a stream by mixing sixteen bytes at a time into two linked halves, which are folded into
 * one value at the end. Text and files share that routine, so equal bytes give equal hashes. A
 * change to a constant, a rotation or the order of steps would alter the results.
 */
#include "frame/hash/murmur_hash3.hpp"

#include <bit>
#include <fstream>
#include <sstream>

namespace kelmora::MurMurHash3 {
namespace {

constexpr uint64_t C1 = 0x87C37B91114253D5;
constexpr uint64_t C2 = 0x4CF5AD432745937F;
constexpr int WORD_SIZE = 8;
constexpr int BLOCK_SIZE = 2 * WORD_SIZE;

// Shifting bytes in from the last to the first gives the same word on any processor. The cast
// stops a negative `char` from filling the upper bits with ones.
uint64_t LittleEndianWord(const char* bytes) {
    uint64_t word = 0;
    for (int i = WORD_SIZE - 1; i >= 0; --i) {
        word = word << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return word;
}

} // namespace

uint64_t Hash(std::istream& stream) {
    uint64_t h1 = 0;
    uint64_t h2 = 0;
    uint64_t length = 0;
    char block[BLOCK_SIZE];
    // A read of no bytes ends the loop. An input of 28 bytes gives a round of 16 and one of 12,
    // whose second word is 0.
    while (const std::streamsize count = stream.read(block, BLOCK_SIZE).gcount()) {
        length += count;
        const uint64_t k1 = count >= WORD_SIZE ? LittleEndianWord(block) : 0;
        const uint64_t k2 = count == BLOCK_SIZE ? LittleEndianWord(block + WORD_SIZE) : 0;

        h1 ^= Rotl64(k1 * C1, 31) * C2;
        h1 = (Rotl64(h1, 27) + h2) * 5 + 0x52DCE729;
        h2 ^= Rotl64(k2 * C2, 33) * C1;
        h2 = (Rotl64(h2, 31) + h1) * 5 + 0x38495AB5;
    }
    // Reaching the end also sets the fail bit, so only the bad bit shows a real error.
    if (stream.bad()) {
        throw std::ios_base::failure("Cannot read the stream to hash.");
    }

    h1 ^= length;
    h2 ^= length;
    h1 += h2;
    h2 += h1;
    h1 = Fmix(h1);
    h2 = Fmix(h2);
    h1 += h2;
    h2 += h1;
    return h1 ^ h2;
}

uint64_t HashText(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return Hash(stream);
}

uint64_t HashFile(const std::filesystem::path& path) {
    // Text mode would translate line endings on Windows and so change the hash.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + path.string());
    }
    return Hash(stream);
}

uint64_t Rotl64(uint64_t value, uint8_t count) {
    return std::rotl(value, count);
}

// Multiplying carries bits only upwards, so the shifts bring the high ones back down.
uint64_t Fmix(uint64_t k) {
    k = (k ^ k >> 33) * 0xFF51AFD7ED558CCD;
    k = (k ^ k >> 33) * 0xC4CEB9FE1A85EC53;
    return k ^ k >> 33;
}

} // namespace kelmora::MurMurHash3
