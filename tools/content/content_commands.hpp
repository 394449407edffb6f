#pragma once

#include "engine/files/files.hpp"

namespace kelmora {

class Driver;

/// The editor's actions, on a game whose working scene is open but has not run a frame. Each throws when it fails.
namespace ContentCommands {

/// `templateKey` takes the place of what the scene shows; empty keeps that.
void RenderIcon(Driver& game, const std::string& templateKey, const Files::Path& folder);
void Snapshot(Driver& game, const std::string& templateKey, const Files::Path& folder);

/// The message of its error has a line for each fault.
void ValidateBoard();
void SaveBoard(Driver& game, const Files::Path& folder);

} // namespace ContentCommands
} // namespace kelmora
