#include "backend/api/impl/sub_api.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

bool NeedsEscape(unsigned char byte) {
    return byte <= ' ' || byte > '~' || byte == '?' || byte == '#';
}

/// Also as a server would read it, after undoing escapes.
bool HasParentSegment(std::string_view path) {
    const std::string plain = ReplaceAll(ReplaceAll(ToLower(path), "%2e", "."), "%2f", "/");
    return std::ranges::count(Split(plain, '/'), "..") > 0;
}

} // namespace

void SubApi::LogAnswer(std::string_view operation, const IxResponseBase& response) {
    Logger().Info("{} {} {}", LogChannel::Networking, operation, response.StatusCode);
}

void SubApi::LogFailure(std::string_view operation, const IxResponseBase& response) {
    Logger().Error("{} {} {}, Error: {}", LogChannel::Networking, operation, response.StatusCode,
                   response.ErrorMessage);
}

std::optional<std::string> SubApi::EscapePath(std::string_view path) {
    std::string escaped;
    for (const unsigned char byte : path) {
        if (NeedsEscape(byte)) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    if (HasParentSegment(path)) {
        Logger().Error("{} Refused the path '{}'.", LogChannel::Networking, escaped);
        return std::nullopt;
    }
    return escaped;
}

Task<TaskResult<std::string>> SubApi::GetPicture(std::string folderUrl, std::string path) {
    const std::optional<std::string> escaped = EscapePath(path);
    if (!escaped) {
        co_return {.Message = "The path is not valid."};
    }
    co_return co_await _httpClient->GetBytes(folderUrl + *escaped);
}

} // namespace kelmora
