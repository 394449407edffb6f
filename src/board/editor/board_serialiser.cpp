/*
 * Checks the board laid out in the scene and writes it to a JSON file. `Save` validates first,
 * because the steps after it use the two root nodes without testing them. It then gathers the
 * bounds, tiles and upgrades into a `BoardFile` and leaves the writing to a worker. The panel's
 * verdict, the validate button and `Save` share one set of checks, so a new rule in the
 * list-filling `Validate` reaches all three.
 */
#include "board/editor/board_serialiser.hpp"

#include "board/editor/board_bounds_tool.hpp"
#include "board/editor/board_layout.hpp"
#include "board/editor/shoelace_pathfinder.hpp"
#include "board/model/board_file.hpp"
#include "board/model/state_mappers.hpp"
#include "board/tiles/tile.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tasks/worker.hpp"
#include "frame/logging/logger.hpp"
#include "player/upgrades/upgrade_controller.hpp"

namespace kelmora {
namespace {

using BoardLayout::TILES_ROOT;
using BoardLayout::UPGRADES_ROOT;

constexpr float ORIGIN_TOLERANCE = 1e-5f;

bool IsAtOrigin(const Node& node) {
    // Both sides are squared, so a node within 0.00001 units of the origin passes and float noise
    // is no error.
    return glm::dot(node.Position(), node.Position()) < ORIGIN_TOLERANCE * ORIGIN_TOLERANCE;
}

} // namespace

// Collects the problems instead of stopping at the first, except for a missing root, without which
// the later checks have nothing to look at.
void BoardSerialiser::Validate(std::vector<std::string>& errors) const {
    const Ref<Node> tiles = Scenes::Find(TILES_ROOT);
    const Ref<Node> upgrades = Scenes::Find(UPGRADES_ROOT);
    if (!tiles || !upgrades) {
        errors.push_back(fmt::format("Both '{}' and '{}' must be present in the scene.", TILES_ROOT, UPGRADES_ROOT));
        return;
    }
    if (!IsAtOrigin(*tiles) || !IsAtOrigin(*upgrades)) {
        errors.push_back(fmt::format("Both '{}' and '{}' must sit at (0, 0, 0).", TILES_ROOT, UPGRADES_ROOT));
    }
    // Disabled tiles don't count, so a root that holds nothing else is refused.
    if (std::ranges::none_of(tiles->GetAllInChildren<Tile>(), [](const Ref<Tile>& tile) { return tile->Enabled(); })) {
        errors.push_back(fmt::format("'{}' must hold at least one tile.", TILES_ROOT));
    }
}

// This overload logs what it finds. `Verdict` calls the other one, so showing the state in the
// panel leaves no errors in the log.
bool BoardSerialiser::Validate() const {
    std::vector<std::string> errors;
    Validate(errors);
    for (const std::string& error : errors) {
        Logger().Error(error);
    }
    return errors.empty();
}

Task<bool> BoardSerialiser::Save() {
    if (!Validate()) {
        co_return false;
    }
    BoardFile file{.Id = areaIndex, .Name = areaName, .Bounds = GetBounds()};
    // The order of the path becomes the order of the tiles in the file.
    for (const Ref<Tile>& tile : ShoelacePathfinder::FindPath(*Scenes::Find(TILES_ROOT))) {
        file.Tiles.push_back(TileMapper::MapTileState(*tile));
    }
    for (const auto& landmark : Scenes::Find(UPGRADES_ROOT)->GetAllInChildren<UpgradeController>()) {
        file.Upgrades.push_back(UpgradeMapper::MapUpgradeState(*landmark));
    }
    // The board is turned into text here, before the worker starts, so the worker never touches
    // the scene. Waiting for it means that true comes only after the file is written.
    co_await SaveFile(areaIndex, Json::Write(file, JsonStyle::Indented));
    co_return true;
}

BoardBoundsState BoardSerialiser::GetBounds() const {
    const Ref<BoardBoundsTool> tool = GetNode().Get<BoardBoundsTool>();
    // The bounds tool is optional and is looked for on this same node; without it the file gets
    // default bounds.
    return tool ? tool->GetState() : BoardBoundsState{};
}

void BoardSerialiser::OnStart() {
    const auto actions = std::make_shared<OptionContainer>(BoardLayout::FILE_CATEGORY);
    actions->AddNumberField("Area", areaIndex);
    actions->AddValue("Layout", [this] { return Verdict(); });
    actions->AddButton("Validate", [this] {
        if (Validate()) {
            Logger().Info("The layout is valid.");
        }
    });
    actions->AddButton("Save", [this] { Save(); });
    DebugPanel::AddOptionContainer(actions, this);
}

std::string BoardSerialiser::Verdict() const {
    std::vector<std::string> errors;
    Validate(errors);
    // Shows the first problem alone; the next one appears once that is solved.
    return errors.empty() ? "Valid" : errors.front();
}

// Takes the text by value, so the coroutine owns it while it is suspended.
Task<> BoardSerialiser::SaveFile(int index, std::string json) {
    // Area 3 goes to `Area_3.json.txt` under the base path, and saving it again replaces that
    // file.
    const std::string file = fmt::format("{0}/Area_{1}.json.txt", AREA_BASE_PATH.string(), index);
    co_await Worker::Run([file, json] { Files::Replace(file, json); });
    Logger().Info("Board saved to {}", file);
}

} // namespace kelmora
