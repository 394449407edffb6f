/*
 * Computes message codes and Base64 text with OpenSSL, which writes straight into strings sized
 * beforehand.
 */
#include "platform/crypto/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace kelmora::Crypto {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    // The library takes a null pointer to mean something else than no bytes.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Into(std::string& buffer) {
    return reinterpret_cast<unsigned char*>(buffer.data());
}

} // namespace

// The code is raw bytes, which may include zeros; pass it through `ToBase64` where text is needed.
std::string HmacSha256(std::string_view key, std::string_view message) {
    std::string code(SHA256_DIGEST_LENGTH, '\0');
    const auto keySize = static_cast<int>(key.size());
    if (!HMAC(EVP_sha256(), BytesOf(key), keySize, BytesOf(message), message.size(), Into(code), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available.");
    }
    return code;
}

std::string ToBase64(std::string_view bytes) {
    // The macro gives more room than the text takes, including the closing zero that the encoder
    // writes. The returned length leaves that zero out: 32 bytes become 44 characters.
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    text.resize(EVP_EncodeBlock(Into(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

} // namespace kelmora::Crypto
