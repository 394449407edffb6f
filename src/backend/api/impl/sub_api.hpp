#pragma once

#include "backend/api/http_client.hpp"

#include <set>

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

    /// Keeps the first of the entries that share an id, and tells how many others went. `idOf` gives an entry's id.
    template <class T, class IdOf>
    static size_t DropRepeatedIds(std::vector<T>& entries, IdOf idOf) {
        using Id = std::remove_cvref_t<std::invoke_result_t<IdOf&, const T&>>;
        std::set<Id> seen;
        return std::erase_if(entries, [&](const T& entry) { return !seen.insert(std::invoke(idOf, entry)).second; });
    }
    /// Logs one line for an answer whose lists had entries with repeated ids.
    static void LogRepeatedIds(std::string_view operation, size_t dropped);

    /// A path that came from the backend, made fit to stand in an address: its slashes stay, and whatever would end or
    /// break the path is escaped. None, with one warning line, when it would not stay inside its folder (and would take
    /// the bearer token along), also once its escapes are undone.
    static std::optional<std::string> EscapePath(std::string_view path);
    /// Fetches `folderUrl` + `path`; none, without a request, for a path that `EscapePath` refuses, which it has
    /// logged.
    Task<std::optional<IxResponse<std::string>>> GetPicture(std::string folderUrl, std::string path);

    const std::shared_ptr<IHttpClient> _httpClient;
    const std::string _baseUrl;
};

} // namespace kelmora
