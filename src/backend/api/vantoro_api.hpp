#pragma once

#include <string>

namespace kelmora {

class IAnalyticsApi;
class IAreasApi;
class ICoExplorersApi;
class ICommonApi;
class IDlcsApi;
class IExperimentsApi;
class IQuizzesApi;
class IStoreApi;
class IUsersApi;
class IVersionApi;

/// The backend, one sub-API for each resource; include the header of the one you call. A request that fails comes back
/// as null, false or an unsuccessful result. Only an answer that can't be parsed fails its task.
class IVantoroApi {
public:
    virtual ~IVantoroApi() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Every later request carries this bearer token.
    virtual void SetAuthenticated(const std::string& token) = 0;
    /// Empty until one was set.
    virtual std::string GetToken() const = 0;

    virtual ICommonApi& Common() = 0;
    virtual IUsersApi& Users() = 0;
    virtual IQuizzesApi& Quizzes() = 0;
    virtual ICoExplorersApi& CoExplorers() = 0;
    virtual IAreasApi& Areas() = 0;
    virtual IDlcsApi& Dlcs() = 0;
    virtual IAnalyticsApi& Analytics() = 0;
    virtual IExperimentsApi& Experiments() = 0;
    virtual IVersionApi& Version() = 0;
    virtual IStoreApi& Store() = 0;
};

} // namespace kelmora
