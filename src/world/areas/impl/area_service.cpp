/*
 * Keeps the catalogue of areas and moves the player's record through it. InitialiseAsync fills the
 * catalogue from the cache, starts the refreshes from the backend, and finally makes sure that the
 * area being played is a known one. A successful fetch replaces the whole list in memory before
 * images are loaded and files are saved. Lookups go by area id, while the order of the list
 * decides which area comes next. The registry is held apart from the list and serves the queries
 * by status.
 */
#include "world/areas/impl/area_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "backend/api/areas_api.hpp"
#include "board/model/board_file.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/assets/asset_library.hpp"
#include "frame/files/area_cache_helper.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "world/areas/area_fog_settings.hpp"
#include "world/areas/impl/area_mappers.hpp"

#include <fmt/ranges.h>

namespace kelmora {
namespace {

constexpr const char* CACHE_FOLDER = "areas";
constexpr const char* REGISTRY_FILE = "AreaRegistry.json";
// Loaded before all others, so area 0 heads the cached catalogue, where KeepPlayerInAKnownArea
// looks for the start of the journey.
constexpr std::array SEEDED_AREAS = {0, 1};

std::string AreaFile(int id) {
    return fmt::format("Area_{}.json", id);
}

/// The backend may name an area that this build has no board for, and no player could go on in.
bool HasBoard(int id) {
    return Resources().Exists(BoardFile::ResourceName(id));
}

/// Null when the area was never cached, or its file is damaged, which the cache logs.
Task<std::shared_ptr<Area>> LoadUnseeded(int id) {
    try {
        co_return co_await AreaCacheHelper(CACHE_FOLDER).LoadFromCache<Area>(AreaFile(id));
    } catch (const JsonError&) {
        co_return nullptr;
    }
}

// Takes its own copy of the list, since a later fetch may replace the service's list between two
// downloads. The areas themselves are shared, so each image shows up in the catalogue as soon as
// it is set.
Task<> LoadImages(AreaService::Areas areas) {
    for (const auto& area : areas) {
        for (const auto& upgrade : area->Upgrades) {
            upgrade->Image = co_await Services::Get<IVantoroApi>()->Areas().GetLandmarkImage(upgrade->ImageUrl);
        }
        Logger().Info("{} Loaded images for area {} / {}.", LogChannel::Exploration, area->Id, area->Name);
    }
    Logger().Info("{} Loaded images for all areas.", LogChannel::Exploration);
}

Task<> SaveAreas(AreaService::Areas areas) {
    const AreaCacheHelper cache(CACHE_FOLDER);
    for (const auto& area : areas) {
        const std::string file = AreaFile(area->Id);
        co_await cache.SaveToCache(file, *area);
        Logger().Info("{} Saved area {} to cache.", LogChannel::Exploration, file);
    }
}

Task<> LogFailure(Task<> refresh) {
    try {
        co_await refresh;
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} A refresh from the server failed.", LogChannel::Exploration), error);
    }
}

// Resets what belongs to a single area. CompletedAreas is kept, and adding the area being left is
// up to the caller.
void EnterArea(UserAreaInfo& info, int id) {
    info.Id = id;
    info.UnlockedUpgrades.clear();
    info.TileBonuses.clear();
    info.LocationMiniGameProgress.Reset();
}

} // namespace

Task<> AreaService::InitialiseAsync() {
    const AreaCacheHelper cache(CACHE_FOLDER);
    _registry = Require(co_await cache.LoadSeeded<AreaRegistry>(REGISTRY_FILE));
    _areas.clear();
    for (const int id : SEEDED_AREAS) {
        _areas.push_back(co_await cache.LoadSeeded<Area>(AreaFile(id)));
    }
    // A player who is further on must be able to start without the backend, also when the registry has lost the area.
    std::vector<int> ids;
    std::ranges::transform(_registry.Areas, std::back_inserter(ids), &AreaRegistryItem::Id);
    // May repeat an id of the registry. With registry 0, 1, 2, 3 and area 3 being played, the loop
    // skips the seeded 0 and 1, loads 2 and 3, and skips the second 3 because Get finds it by
    // then.
    ids.push_back(PlayedArea());
    for (const int id : ids) {
        if (Get(id) || !HasBoard(id)) {
            continue;
        }
        if (auto area = co_await LoadUnseeded(id)) {
            _areas.push_back(std::move(area));
        }
    }
    // The refreshes are not awaited, so a slow or unreachable backend doesn't hold up a player
    // whose area is cached.
    LogFailure(RefreshRegistry());
    // Kept in a variable because two places wait for it: the refresh, which goes on to images and
    // files, and the check below, which needs no more than the list.
    const Task<bool> fetched = FetchAreas();
    LogFailure(RefreshAreas(fetched));
    // The cache may have lost the area that the backend still has, so an area is unknown only once it has answered.
    if (const int played = PlayedArea(); !Get(played) && HasBoard(played)) {
        try {
            co_await fetched;
        } catch (const TaskCancelled&) {
            throw;
        } catch (const std::exception&) {
            // The refresh logs it.
        }
    }
    // Comes last, since it may move the player and so needs the fullest catalogue that could be
    // had.
    KeepPlayerInAKnownArea();
}

Task<> AreaService::RefreshRegistry() {
    const auto snapshot = co_await Services::Get<IVantoroApi>()->Areas().GetRegistry();
    // An empty answer counts as a failure: the cached registry stays, or GetAllByStatus would find
    // nothing.
    if (!snapshot || snapshot->Areas.empty()) {
        Logger().Warning("{} Failed to get area registry from server.", LogChannel::Exploration);
        co_return;
    }
    // In use before it is saved, so a failing write still leaves this run with the new registry.
    _registry = AreaRegistryMapper::Map(*snapshot);
    Logger().Info("{} Loaded area registry from server.", LogChannel::Exploration);
    co_await AreaCacheHelper(CACHE_FOLDER).SaveToCache(REGISTRY_FILE, _registry);
    Logger().Info("{} Saved AreaRegistry.json to cache.", LogChannel::Exploration);
}

Task<> AreaService::RefreshAreas(Task<bool> fetched) {
    if (co_await fetched) {
        co_await LoadImages(_areas);
        co_await SaveAreas(_areas);
    }
}

// Gives true when the catalogue was replaced. On false the old list stays, and RefreshAreas then
// neither loads images nor writes files.
Task<bool> AreaService::FetchAreas() {
    const auto answer = co_await Services::Get<IVantoroApi>()->Areas().GetAllAreas();
    if (!answer || answer->empty()) {
        Logger().Warning("{} Failed to get areas from server.", LogChannel::Exploration);
        co_return false;
    }
    Areas areas = AreaMapper::Map(*answer);
    std::vector<int> unplayable;
    for (const auto& area : areas) {
        if (!HasBoard(area->Id)) {
            unplayable.push_back(area->Id);
        }
    }
    if (!unplayable.empty()) {
        Logger().Warning("{} The areas from server hold {}, which no board of this game shows; they are left out.",
                         LogChannel::Exploration, fmt::to_string(fmt::join(unplayable, ", ")));
        std::erase_if(areas, [](const auto& area) { return !HasBoard(area->Id); });
    }
    // Checked after the areas without a board are gone, so it judges the list that would really be
    // used. If area 3 is being played and known, an answer of 0, 1 and 2 is refused, as it would
    // take the area away from under the player. An area that wasn't known before can't be lost, so
    // then the answer is taken.
    if (const int played = PlayedArea(); Get(played) && std::ranges::find(areas, played, &Area::Id) == areas.end()) {
        Logger().Warning("{} The areas from server lack area {}, which is being played; the cached ones stay.",
                         LogChannel::Exploration, played);
        co_return false;
    }
    // Areas that were handed out earlier live on with their holders, but are no longer those of
    // the catalogue.
    _areas = std::move(areas);
    Logger().Info("{} Loaded {} areas from server.", LogChannel::Exploration, _areas.size());
    co_return true;
}

int AreaService::PlayedArea() {
    return Require(Services::Get<IProgressionService>()->Get()).AreaInfo.Id;
}

// A damaged or hand-made record may name an area that no catalogue has, and no board can show, and a damaged cache may
// have lost the area while the backend can't be reached. The journey goes on after the last completed area that the
// catalogue knows, or from its start; but only for this run until the player plays there, since a later one may know
// the area again.
void AreaService::KeepPlayerInAKnownArea() {
    const int played = PlayedArea();
    if (Get(played)) {
        return;
    }
    const auto progression = Services::Get<IProgressionService>();
    const auto record = progression->Get();
    const auto& completed = record->AreaInfo.CompletedAreas;
    // Searched from the back for the latest completed area. With 0, 1 and 7 completed and a
    // catalogue of 0, 1 and 2, area 7 is passed over, 1 is found, and the player goes on in 2. If
    // 1 were the last of the catalogue, the player would stay in 1.
    const auto known =
        std::find_if(completed.rbegin(), completed.rend(), [this](int id) { return Get(id) != nullptr; });
    std::shared_ptr<Area> area = _areas.at(0);
    if (known != completed.rend()) {
        const auto next = GetNext(*known);
        area = next ? next : Get(*known);
    }
    Logger().Warning("{} No catalogue knows the record's area {}; the player goes on in area {}.",
                     LogChannel::Exploration, played, area->Id);
    UserAreaInfo standIn = record->AreaInfo;
    EnterArea(standIn, area->Id);
    progression->EnterStandIn(std::move(standIn), 0);
}

// Goes by the registry's status and not by the area's own IsActive. An area without a registry
// entry matches no status, and the result keeps the catalogue's order.
AreaService::Areas AreaService::GetAllByStatus(int status) const {
    const auto hasStatus = [&](const std::shared_ptr<Area>& area) {
        return std::ranges::any_of(_registry.Areas, [&](const AreaRegistryItem& item) {
            return item.Id == area->Id && item.Status == status;
        });
    };
    Areas found;
    std::ranges::copy_if(_areas, std::back_inserter(found), hasStatus);
    return found;
}

std::shared_ptr<Area> AreaService::Get(int id) const {
    const auto found = std::ranges::find(_areas, id, &Area::Id);
    return found == _areas.end() ? nullptr : *found;
}

// The next in the list, which need not be the next number: in a catalogue of 0, 1 and 4, area 4
// follows 1. Null for the last area and for an unknown one, whose distance to the end is 0.
std::shared_ptr<Area> AreaService::GetNext(int currentId) const {
    const auto current = std::ranges::find(_areas, currentId, &Area::Id);
    return _areas.end() - current > 1 ? *std::next(current) : nullptr;
}

bool AreaService::IsLastArea(int id) const {
    const auto next = GetNext(id);
    // An inactive successor ends the journey too, although GetNext still returns it. An unknown id
    // is not the last area.
    return Get(id) && (!next || !next->IsActive);
}

bool AreaService::IsCached(int id) const {
    return Services::Get<IAreaAssetService>()->IsCached(id);
}

bool AreaService::SetNextArea() {
    const auto progression = Services::Get<IProgressionService>();
    const auto record = progression->Get();
    const auto next = GetNext(record->AreaInfo.Id);
    if (!next) {
        return false;
    }
    // Must come before EnterArea, which overwrites the id: going from 1 to 2 adds 1 to the
    // completed areas.
    record->AreaInfo.CompletedAreas.push_back(record->AreaInfo.Id);
    EnterArea(record->AreaInfo, next->Id);
    // The position belongs to the board that was left, so the new one starts at its first tile.
    record->Set(StatsType::CurrentTileIndex, 0);
    progression->Update(record);
    progression->Save();
    Services::Get<IAnalyticsService>()->SendAreaUnlocked(next->Id);
    return true;
}

// Takes a position in the catalogue, not an area id. Unlike SetNextArea it leaves CompletedAreas
// and the tile index as they are.
void AreaService::SetAreaByIndex(int index) {
    if (index < 0 || index >= std::ssize(_areas)) {
        Logger().Error("Area {} not available: Max available {}", index, std::ssize(_areas) - 1);
        return;
    }
    const int id = _areas[index]->Id;
    const auto progression = Services::Get<IProgressionService>();
    const auto record = progression->Get();
    EnterArea(record->AreaInfo, id);
    progression->Update(record);
    Services::Get<IAnalyticsService>()->SendAreaUnlocked(id);
}

Task<bool> AreaService::ShowCurrentArea() {
    co_return true;
}

void AreaService::UnloadVisuals(int id) {
    Services::Get<IAreaAssetService>()->UnloadArea(id);
    _areaCamera = nullptr;
}

// Compares ids and not positions: for 3, the assets of areas 0, 1 and 2 go, while 3 and higher
// stay. The catalogue itself is unchanged.
void AreaService::ClearPreviousAreasFromStorage(int id) const {
    for (const auto& area : _areas) {
        if (area->Id < id) {
            Services::Get<IAreaAssetService>()->DeleteFromCache(area->Id);
        }
    }
}

void AreaService::SetupAreaFog(const Node& areaObject) {
    FogSettings& fog = RenderSettings::Current().Fog;
    const Ref<AreaFogSettings> wanted = areaObject.Get<AreaFogSettings>();
    if (!wanted) {
        // The settings are shared by what is rendered, so without this the fog of an earlier area
        // would remain.
        fog.Enabled = false;
        return;
    }
    fog = {
        .Enabled = true,
        .Color = wanted->Color,
        .Mode = wanted->Mode,
        .Start = wanted->Start,
        .End = wanted->End,
        .Density = wanted->Density,
    };
}

void AreaService::StartNextAreaDownload(int) {
    throw std::logic_error("Downloading the next area is not implemented.");
}

} // namespace kelmora
