/*
 * Gives callers the parts of the board through one object. Each accessor passes on a pointer from
 * the BoardHandlers set behind _handlers, and LoadAsset asks that set's asset helper, so both need
 * a set to be in place. Replacing the set changes what the accessors return from then on, while a
 * caller that kept an earlier pointer still holds the old part.
 */
#pragma once

#include "board/registries/area_first_registry.hpp"
#include "board/service/board_service.hpp"
#include "board/service/impl/board_definition_loader.hpp"
#include "board/service/impl/board_event_handler.hpp"
#include "board/service/impl/new_tiles_helper.hpp"
#include "board/service/impl/pin_handler.hpp"

namespace kelmora {

class BoardService final : public IBoardService, public Object {
public:
    std::shared_ptr<IPinHandler> Pin() const override { return _handlers->Pin; }
    std::shared_ptr<ICameraHandler> Camera() const override { return _handlers->Camera; }
    std::shared_ptr<ITilesVisualsHandler> Tiles() const override { return _handlers->Tiles; }
    std::shared_ptr<IUpgradeVisualsHandler> Upgrades() const override { return _handlers->Upgrades; }
    std::shared_ptr<IBoardEnvironmentHandler> Environment() const override { return _handlers->Environment; }
    std::shared_ptr<IBoardQueryHandler> Queries() const override { return _handlers->Queries; }
    std::shared_ptr<IRollHandler> Roll() const override { return _handlers->Roll; }
    std::shared_ptr<ITileBonusHandler> TileBonuses() const override { return _handlers->TileBonuses; }

    void Initialize() override;
    void Clear() override;
    Task<> LoadContent(int id) override;
    std::shared_ptr<Template> LoadAsset(BoardAssetType type) override { return _handlers->AssetsHelper.Get(type); }
    void LoadBoardView(bool appStart, bool showView, std::function<void()> onCompleted) override;

private:
    /// All that one set-up of the board scene makes, round one shared context.
    struct BoardHandlers {
        explicit BoardHandlers(const std::shared_ptr<BoardContext>& context);

        std::shared_ptr<IBoardDefinitionLoader> DefinitionLoader;
        std::shared_ptr<IBoardEventHandler> Events;
        // Held by value, so it goes when the set goes. The shared parts can outlive the set for as
        // long as a caller keeps a pointer.
        BoardAssetsHelper AssetsHelper;
        // Kept as the concrete PinHandler, unlike the interface pointers beside it, so that a
        // holder of the set can also reach ClampSavedIndex, which overrides nothing.
        std::shared_ptr<PinHandler> Pin;
        std::shared_ptr<ICameraHandler> Camera;
        std::shared_ptr<ITilesVisualsHandler> Tiles;
        std::shared_ptr<IUpgradeVisualsHandler> Upgrades;
        std::shared_ptr<IBoardEnvironmentHandler> Environment;
        std::shared_ptr<IBoardQueryHandler> Queries;
        std::shared_ptr<IRollHandler> Roll;
        std::shared_ptr<ITileBonusHandler> TileBonuses;
    };

    void OnShowNewTiles(const std::vector<int>& numbers);

    CheckedPtr<BoardHandlers> _handlers;
    // Lies outside the handler set, so replacing the set does not by itself destroy the helper.
    std::unique_ptr<NewTilesHelper> _newTilesTour;
};

} // namespace kelmora
