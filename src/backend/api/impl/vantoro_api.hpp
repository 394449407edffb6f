/*
 * Owns the HTTP client, the sub-APIs and the current token, and gives callers the sub-APIs by
 * their interfaces. Forward declarations are enough here, so including this header does not bring
 * in the headers of the sub-APIs.
 */
#pragma once

#include "backend/api/vantoro_api.hpp"

#include <memory>

namespace kelmora {

class IHttpClient;

class VantoroApi final : public IVantoroApi {
public:
    VantoroApi(std::shared_ptr<IHttpClient> client, const std::string& apiBaseUrl, const std::string& vantoroBaseUrl);

    /// The Android form, in every build.
    static std::shared_ptr<IStoreApi> CreateStoreApi(std::shared_ptr<IHttpClient> client, std::string apiBaseUrl);

    bool IsAuthenticated() const override;
    void SetAuthenticated(const std::string& token) override;
    std::string GetToken() const override { return _token; }

    // The references from here on are valid as long as this object lives; the constructor fills
    // every pointer and they are const, so none is null or replaced later.
    ICommonApi& Common() override { return *_common; }
    IUsersApi& Users() override { return *_users; }
    IQuizzesApi& Quizzes() override { return *_quizzes; }
    ICoExplorersApi& CoExplorers() override { return *_coExplorers; }
    IAreasApi& Areas() override { return *_areas; }
    IDlcsApi& Dlcs() override { return *_dlcs; }
    IAnalyticsApi& Analytics() override { return *_analytics; }
    IExperimentsApi& Experiments() override { return *_experiments; }
    IVersionApi& Version() override { return *_version; }
    IStoreApi& Store() override { return *_store; }

private:
    // Must stay the first member: the constructor builds the ones below from it.
    const std::shared_ptr<IHttpClient> _client;
    const std::shared_ptr<IUsersApi> _users;
    const std::shared_ptr<IQuizzesApi> _quizzes;
    const std::shared_ptr<ICoExplorersApi> _coExplorers;
    const std::shared_ptr<IAreasApi> _areas;
    const std::shared_ptr<IDlcsApi> _dlcs;
    const std::shared_ptr<IAnalyticsApi> _analytics;
    const std::shared_ptr<IExperimentsApi> _experiments;
    const std::shared_ptr<IVersionApi> _version;
    const std::shared_ptr<ICommonApi> _common;
    const std::shared_ptr<IStoreApi> _store;
    // Empty until `SetAuthenticated`, and replaced by each later call.
    std::string _token;
};

} // namespace kelmora
