#pragma once

#include "backend/api/http_client.hpp"

namespace kelmora {

/// What the sub-APIs share. None holds anything that changes. Hold one by `std::shared_ptr`, so that a request that is
/// under way keeps it alive.
class SubApi : public Object {
public:
    SubApi(std::shared_ptr<IHttpClient> httpClient, std::string baseUrl)
        : _httpClient(std::move(httpClient)), _baseUrl(std::move(baseUrl)) {}

protected:
    /// Logs "#Networking# <operation> <status>".
    static void LogAnswer(std::string_view operation, const IxResponseBase& response);
    /// Logs the same as an error, with the reason phrase.
    static void LogFailure(std::string_view operation, const IxResponseBase& response);

    /// A path that came from the backend, made fit to stand in an address: its slashes stay, and whatever would end or
    /// break the path is escaped. None, with one warning line, when it would not stay inside its folder (and would take
    /// the bearer token along), also once its escapes are undone.
    static std::optional<std::string> EscapePath(std::string_view path);
    /// Fetches `folderUrl` + `path`; none, without a request, for a path that `EscapePath` refuses, which it has
    /// logged.
    Task<std::optional<TaskResult<std::string>>> GetPicture(std::string folderUrl, std::string path);

    const std::shared_ptr<IHttpClient> _httpClient;
    const std::string _baseUrl;
};

} // namespace kelmora
