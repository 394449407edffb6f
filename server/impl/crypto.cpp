/*
 * Signs messages, compares secrets and draws random numbers through OpenSSL, keeping no state
 * between calls and throwing when signing or drawing fails.
 */
#include "server/impl/crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace kelmora::server {

std::string Sign(std::string_view key, std::string_view message) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> code{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes, message.size(), code.data(), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    // The 32 bytes of code become 44 Base64 characters, and EVP_EncodeBlock adds a NUL that the
    // returned length leaves out.
    std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> base64{};
    const int length = EVP_EncodeBlock(base64.data(), code.data(), code.size());
    return {base64.begin(), base64.begin() + length};
}

bool SecretsMatch(std::string_view given, std::string_view expected) {
    // The lengths must agree first, because CRYPTO_memcmp reads the same count of bytes from both.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::uint64_t SecureRandom() {
    std::uint64_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        throw std::runtime_error("The system gave no random bytes");
    }
    return value;
}

} // namespace kelmora::server
