#pragma once

#include "backend/api/areas_api.hpp"
#include "backend/api/impl/sub_api.hpp"

namespace kelmora {

class AreasApi final : public IAreasApi, public SubApi {
public:
    /// Far above a sound catalogue, and low enough that the pictures of all landmarks, which are loaded one after the
    /// other and held from then on, stay within a phone's means.
    static constexpr size_t MAX_AREAS = 100;
    static constexpr size_t MAX_LANDMARKS = 500;

    AreasApi(std::shared_ptr<IHttpClient> httpClient, std::string baseUrl, std::string vantoroBaseUrl)
        : SubApi(std::move(httpClient), std::move(baseUrl)), _vantoroBaseUrl(std::move(vantoroBaseUrl)) {}

    Task<std::optional<IxAreaRegistrySnapshot>> GetRegistry() override;
    Task<std::optional<std::vector<IxArea>>> GetAllAreas() override;
    Task<std::optional<IxArea>> GetArea(int id) override;
    Task<std::shared_ptr<Texture>> GetLandmarkImage(std::string url) override;

private:
    template <class T>
    Task<std::optional<T>> Fetch(std::string operation, std::string path);
    /// Each tells how many entries went.
    static size_t DropRepeats(IxAreaRegistrySnapshot& registry);
    static size_t DropRepeats(std::vector<IxArea>& areas);
    static size_t DropRepeats(IxArea& area);

    const std::string _vantoroBaseUrl;
};

} // namespace kelmora
