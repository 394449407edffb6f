#pragma once

#include "board/model/board_context.hpp"
#include "engine/files/files.hpp"
#include "engine/scene/component.hpp"
#include "platform/install_folders.hpp"

namespace kelmora {

/// Writes the board that is laid out in its scene as an area's board file.
class BoardSerialiser final : public Component {
public:
    /// Adds a message for each fault of the layout.
    void Validate(std::vector<std::string>& errors) const;
    /// Logs the faults, and tells whether there were none.
    bool Validate() const;
    /// Writes nothing for a faulty layout, and then gives false.
    Task<bool> Save();
    /// Those of the `BoardBoundsTool` on this node, else the default ones.
    BoardBoundsState GetBounds() const;

    int areaIndex = 0;
    std::string areaName;
    /// The asset build takes a board from here in place of the one that it would make.
    Files::Path AREA_BASE_PATH = InstallFolders::AssetSources() / "Resources/NewAreas";

private:
    void OnStart() override;
    std::string Verdict() const;
    Task<> SaveFile(int index, std::string json);

    KELMORA_COMPONENT(BoardSerialiser, areaIndex, areaName)
};

} // namespace kelmora
