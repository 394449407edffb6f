#pragma once

#include "world/areas/area_registry.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

class AreaCamera;
class Node;

class AreaService final : public IAreaService, public Object {
public:
    using Areas = std::vector<std::shared_ptr<Area>>;
    using IAreaService::IsLastArea;

    Task<> InitialiseAsync() override;
    Areas GetAll() const override { return _areas; }
    Areas GetAllByStatus(int status) const override;
    std::shared_ptr<Area> Get(int id) const override;
    std::shared_ptr<Area> GetNext(int currentId) const override;
    bool IsLastArea(int id) const override;
    bool IsCached(int id) const override;
    bool SetNextArea() override;
    void SetAreaByIndex(int index) override;

    // For areas that come in content bundles. The boards ship with the game, and need none of these.
    Task<bool> ShowCurrentArea();
    void UnloadCurrentArea() { _currentArea = nullptr; }
    void OnAreaLoaded(int id) { _currentArea = Get(id); }
    void UnloadVisuals(int id);
    void ClearPreviousAreasFromStorage(int id) const;
    static void SetupAreaFog(const Node& areaObject);
    /// Always throws.
    static void StartNextAreaDownload(int id);

private:
    Task<> RefreshRegistry();
    /// Takes the backend's list, but keeps the catalogue when it lacks the area being played. Tells whether it took it.
    Task<bool> FetchAreas();
    /// Brings the pictures of the list that was fetched, and caches it.
    Task<> RefreshAreas(Task<bool> fetched);
    static int PlayedArea();
    /// Moves the record on to an area of the catalogue when it names none, and logs it.
    void KeepPlayerInAKnownArea();

    AreaRegistry _registry;
    /// A refresh makes new objects, so that one that was handed out stays as it is.
    Areas _areas;
    std::shared_ptr<Area> _currentArea;
    Ref<AreaCamera> _areaCamera;
};

} // namespace kelmora
