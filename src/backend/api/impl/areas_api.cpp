/*
 * Reads areas and their pictures from the backend and tidies them before the game sees them. The
 * JSON calls share Fetch, which logs the answer and drops entries with repeated ids; GetAllAreas
 * then refuses a catalogue that is too large. Pictures take their own way, through GetPicture and
 * a decode on a worker.
 */
#include "backend/api/impl/areas_api.hpp"

#include "engine/graphics/texture.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"

#include <numeric>

namespace kelmora {

// Both strings are taken by value, so they live in the coroutine while the request is under way.
// The template is defined in this source file, so only code here can use it.
template <class T>
Task<std::optional<T>> AreasApi::Fetch(std::string operation, std::string path) {
    auto response = co_await _httpClient->SendRequest<std::optional<T>>(HttpMethod::GET, _baseUrl + path);
    LogAnswer(operation, response);
    if (!response.Success) {
        LogFailure(operation, response);
    }
    // A failure doesn't end the method above: what counts for the caller is whether there is data.
    // The overload of DropRepeats follows from T.
    if (response.Data) {
        LogRepeatedIds(operation, DropRepeats(*response.Data));
    }
    co_return std::move(response.Data);
}

size_t AreasApi::DropRepeats(IxAreaRegistrySnapshot& registry) {
    return DropRepeatedIds(registry.Areas, &IxAreaRegistryItemSnapshot::Id);
}

size_t AreasApi::DropRepeats(std::vector<IxArea>& areas) {
    // Repeated areas go first, so the landmarks of a dropped area aren't counted. Areas 4, 4 and
    // 7, where 7 has upgrades 1, 1 and 2, give 1 + 1 = 2.
    size_t dropped = DropRepeatedIds(areas, &IxArea::Id);
    for (IxArea& area : areas) {
        dropped += DropRepeats(area);
    }
    return dropped;
}

// Ids are compared within one area, so two areas may use the same upgrade id.
size_t AreasApi::DropRepeats(IxArea& area) {
    return DropRepeatedIds(area.Upgrades, &IxAreaUpgrade::Id);
}

Task<std::optional<IxAreaRegistrySnapshot>> AreasApi::GetRegistry() {
    return Fetch<IxAreaRegistrySnapshot>("GET AreaRegistry", "/ix/v1/areas/registry");
}

Task<std::optional<std::vector<IxArea>>> AreasApi::GetAllAreas() {
    auto areas = co_await Fetch<std::vector<IxArea>>("GET Areas", "/ix/v1/areas");
    if (!areas) {
        co_return std::nullopt;
    }
    const size_t landmarks = std::transform_reduce(areas->begin(), areas->end(), size_t{0}, std::plus(),
                                                   [](const IxArea& area) { return area.Upgrades.size(); });
    // Repeats are already gone by now and don't count. Exactly 100 areas with 500 landmarks pass;
    // one more of either refuses the whole catalogue instead of cutting it short.
    if (areas->size() > MAX_AREAS || landmarks > MAX_LANDMARKS) {
        Logger().Error("{} GET Areas refused a catalogue of {} areas with {} landmarks: one holds at most {} and {}.",
                       LogChannel::Networking, areas->size(), landmarks, MAX_AREAS, MAX_LANDMARKS);
        co_return std::nullopt;
    }
    co_return areas;
}

Task<std::optional<IxArea>> AreasApi::GetArea(int id) {
    return Fetch<IxArea>(fmt::format("GET Area[{}]", id), fmt::format("/ix/v1/areas/{}", id));
}

Task<std::shared_ptr<Texture>> AreasApi::GetLandmarkImage(std::string url) {
    if (IsBlank(url)) {
        co_return nullptr;
    }
    auto result = co_await GetPicture(_vantoroBaseUrl + "/images/plain/", url);
    if (!result) {
        co_return nullptr;
    }
    if (result->Success) {
        // The pictures of every city are held from the start, and those of one city are seen.
        if (auto picture = co_await Worker::Run(
                [bytes = std::move(result->Data)] { return Texture::Decode(bytes, Residency::Encoded); })) {
            co_return picture;
        }
        // Reached when the decode gave null. The message is set here so that this case shares the
        // log below with a failed request.
        result->ErrorMessage = "The answer is no picture.";
    }
    Logger().Error("{} GET Area[{}] Error: {}", LogChannel::Networking, url, result->ErrorMessage);
    co_return nullptr;
}

} // namespace kelmora
