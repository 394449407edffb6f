/*
 * Gives the API classes their log lines, the escaping and checking of paths that go into a URL,
 * and the fetching of pictures.
 */
#include "backend/api/impl/sub_api.hpp"

#include "engine/files/files.hpp"
#include "frame/logging/logger.hpp"

#include <charconv>

namespace kelmora {
namespace {

// A percent sign isn't escaped, so a path that comes escaped isn't escaped twice: "a%20b" stays,
// and "a b" becomes the same.
bool NeedsEscape(unsigned char byte) {
    return byte <= ' ' || byte > '~' || byte == '?' || byte == '#';
}

/// The path as a server reads it, with its escapes undone.
std::string Unescaped(std::string_view path) {
    std::string plain;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned value = 0;
        const char* digits = path.data() + i + 1;
        // Both digits must be hexadecimal, or the percent sign stands for itself, as in "5%" or
        // "%4g".
        if (path[i] == '%' && i + 2 < path.size() && std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
            plain += static_cast<char>(value);
            i += 2;
        } else {
            plain += path[i];
        }
    }
    return plain;
}

} // namespace

void SubApi::LogAnswer(std::string_view operation, const IxResponseBase& response) {
    Logger().Info("{} {} {}", LogChannel::Networking, operation, response.StatusCode);
}

void SubApi::LogFailure(std::string_view operation, const IxResponseBase& response) {
    Logger().Error("{} {} {}, Error: {}", LogChannel::Networking, operation, response.StatusCode,
                   response.ErrorMessage);
}

void SubApi::LogRepeatedIds(std::string_view operation, size_t dropped) {
    if (dropped > 0) {
        Logger().Warning("{} {} dropped {} entries whose ids came before.", LogChannel::Networking, operation, dropped);
    }
}

std::optional<std::string> SubApi::EscapePath(std::string_view path) {
    std::string escaped;
    // Read as unsigned, so that the bytes of UTF-8 text count as above "~" and not as negative:
    // "é" gives "%C3%A9".
    for (const unsigned char byte : path) {
        if (NeedsEscape(byte)) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    // As a name below the folder that the path is appended to, it would have to stay inside that folder too.
    if (!Files::CheckedPath({}, Unescaped(path))) {
        // The check sees the unescaped form, because "%2E%2E/x" means "../x" to a server.
        return std::nullopt;
    }
    return escaped;
}

// Empty when the path was refused and nothing was sent; a request that failed comes back as an
// answer without success.
Task<std::optional<IxResponse<std::string>>> SubApi::GetPicture(std::string folderUrl, std::string path) {
    const std::optional<std::string> escaped = EscapePath(path);
    if (!escaped) {
        co_return std::nullopt;
    }
    co_return co_await _httpClient->GetBytes(folderUrl + *escaped);
}

} // namespace kelmora
