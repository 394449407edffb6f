/*
 * Makes, checks and stores the signing key and the client magic. LoadOrCreateKeys reads both from
 * one file of NAME=value lines and falls back on MakeKeys. IsSigningKey and IsClientMagic decide
 * whether what was read counts, and so must accept whatever MakeKeys produces.
 */
#include "server/keys.hpp"

#include "server/impl/crypto.hpp"
#include "server/impl/files.hpp"
#include "server/impl/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace kelmora::server {
namespace {

constexpr std::string_view SigningKeyShape = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
constexpr size_t ClientMagicDigits = 9;

std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// The value of the line `NAME=value`, or nothing.
std::string ValueOf(std::string_view name, std::string_view file) {
    const std::string start = fmt::format("{}=", name);
    for (const std::string_view line : Split(file, '\n')) {
        if (line.starts_with(start)) {
            return std::string(line.substr(start.size()));
        }
    }
    return {};
}

} // namespace

bool IsSigningKey(std::string_view text) {
    return std::ranges::equal(text, SigningKeyShape, [](unsigned char letter, char shape) {
        // isxdigit takes lower-case letters too, hence the second test. A text of another length
        // is never equal to the shape.
        return shape == '-' ? letter == '-' : std::isxdigit(letter) && !std::islower(letter);
    });
}

bool IsClientMagic(std::string_view text) {
    return text.size() == ClientMagicDigits &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isxdigit(letter) != 0; });
}

Keys MakeKeys() {
    // FormatGuid writes lower-case letters, which IsSigningKey refuses, so without UpperCase a
    // stored key with letters would be replaced at the next load. The zero padding of the other
    // key ensures enough digits to cut from, even for a small number.
    return {.SigningKey = UpperCase(FormatGuid(SecureRandom(), SecureRandom())),
            .ClientMagic = fmt::format("{:016x}", SecureRandom()).substr(0, ClientMagicDigits)};
}

Keys LoadOrCreateKeys(const std::filesystem::path& stateFolder) {
    const std::filesystem::path file = stateFolder / "keys";
    const std::string stored = ReadFile(file).value_or("");
    Keys keys{ValueOf(SigningKeyVariable, stored), ValueOf(ClientMagicVariable, stored)};
    // One bad or absent value replaces both keys. A missing line reads as an empty text, which
    // fails the tests.
    if (IsSigningKey(keys.SigningKey) && IsClientMagic(keys.ClientMagic)) {
        return keys;
    }

    keys = MakeKeys();
    std::filesystem::create_directories(stateFolder);
    WritePrivateFile(file, fmt::format("{}={}\n{}={}\n", SigningKeyVariable, keys.SigningKey, ClientMagicVariable,
                                       keys.ClientMagic));
    return keys;
}

} // namespace kelmora::server
