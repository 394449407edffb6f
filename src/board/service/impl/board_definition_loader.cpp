/*
 * Reads an area's board file and moves its contents into the context that the board's handlers
 * share.
 */
#include "board/service/impl/board_definition_loader.hpp"

#include "board/model/board_file.hpp"
#include "engine/assets/asset_library.hpp"

namespace kelmora {

Task<> BoardDefinitionLoader::Load(int id) {
    auto file = Json::Read<BoardFile>(Resources().Get<TextAsset>(BoardFile::ResourceName(id))->Bytes);
    // Reached after the whole file has been parsed, so a failed read changes nothing.
    _context->Tiles = std::move(file.Tiles);
    _context->Upgrades = std::move(file.Upgrades);
    _context->Bounds = file.Bounds;
    co_return;
}

void BoardDefinitionLoader::Unload() {
    _context->Tiles.clear();
    _context->Bounds = {};
}

} // namespace kelmora
