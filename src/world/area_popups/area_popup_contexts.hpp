#pragma once

#include "frame/core/task_result.hpp"
#include "ui/popups/popup_context.hpp"
#include "world/areas/area.hpp"

namespace kelmora {

class Sprite;

struct WelcomeToAreaPopupResult final : IPopupResult {};

struct WelcomeToAreaPopupContext final : PopupContext<WelcomeToAreaPopupResult> {
    PopupType Type() const override { return PopupType::AreaIntroduction; }

    std::shared_ptr<kelmora::Area> Area;
    /// Either may be null.
    std::shared_ptr<Sprite> NameSprite;
    std::shared_ptr<Sprite> BackgroundSprite;
};

struct NewTilesPopupContext final : PopupContext<EmptyPopupResult> {
    explicit NewTilesPopupContext(std::vector<int> tiles) : Tiles(std::move(tiles)) {}

    PopupType Type() const override { return PopupType::NewTiles; }

    /// The numbers of tile types.
    const std::vector<int> Tiles;
};

struct BundleDownloadProgressPopupResult final : IPopupResult {
    explicit BundleDownloadProgressPopupResult(bool isContinue) : IsContinue(isContinue) {}

    /// False when the download failed or the player gave up waiting.
    bool IsContinue;
};

struct BundleDownloadProgressPopupContext final : PopupContext<BundleDownloadProgressPopupResult> {
    explicit BundleDownloadProgressPopupContext(std::shared_ptr<IPendingTaskState> downloadOperation)
        : DownloadOperation(std::move(downloadOperation)) {}

    PopupType Type() const override { return PopupType::BundleDownloadProgress; }

    /// Null when there is nothing to wait for.
    std::shared_ptr<IPendingTaskState> DownloadOperation;
};

} // namespace kelmora
