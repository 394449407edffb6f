#pragma once

#include "backend/api/vantoro_api.hpp"
#include "backend/models/area_models.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class Texture;

class IAreasApi {
public:
    virtual ~IAreasApi() = default;

    virtual Task<std::optional<IxAreaRegistrySnapshot>> GetRegistry() = 0;
    /// In journey order.
    virtual Task<std::optional<std::vector<IxArea>>> GetAllAreas() = 0;
    virtual Task<std::optional<IxArea>> GetArea(int id) = 0;
    /// Null too for bytes that are no picture.
    virtual Task<std::shared_ptr<Texture>> GetLandmarkImage(std::string url) = 0;
};

} // namespace kelmora
