/*
 * Shows a row for each new tile type, staggers heading, rows and prompt on one sequence, and
 * enables the continue button once the prompt has finished growing. A tap closes the popup
 * directly when nothing handles the ShowNewTiles event; otherwise it makes the popup invisible and
 * raises the event with the tile numbers. OnHide removes the rows, the click handler and both
 * animations.
 */
#include "world/area_popups/impl/new_tiles_popup.hpp"

#include "board/service/current_board.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/events/events.hpp"
#include "world/area_popups/impl/new_tiles_list_item.hpp"

namespace kelmora {

namespace {

constexpr float TITLE_SECONDS = 0.7f;
constexpr float SEPARATOR_SECONDS = 0.5f;
constexpr float GLOW_DELAY = 0.5f;
constexpr float GLOW_SECONDS = 0.3f;
constexpr float ITEM_INTERVAL = 0.3f;
constexpr float ITEM_SECONDS = 0.5f;
constexpr float SINGLE_ITEM_SCALE = 1.4f;
constexpr float PROMPT_DELAY = 0.4f;
constexpr float PROMPT_SECONDS = 0.7f;
constexpr float PULSE_ALPHA = 0.25f;
constexpr float PULSE_SECONDS = 1;

} // namespace

void NewTilesPopup::OnShow() {
    // An earlier showing may have left the alpha at 0, as the tap that starts the tour does.
    Group()->SetAlpha(1);
    std::vector<Ref<Node>> items;
    for (const int type : Ctx->Tiles) {
        items.push_back(AddItem(static_cast<TileType>(type)));
    }
    _buttonContinue->SetInteractable(false);
    _buttonContinue->Clicked.Add(this, &NewTilesPopup::OnCloseButtonClicked);
    title->SetText(fmt::format("New tile{} unlocked!", items.size() > 1 ? "s" : ""));

    _sequence = Sequence(this);
    AnimateHeading();
    AnimateItems(items);
    AnimatePrompt(static_cast<int>(items.size()));
}

Task<> NewTilesPopup::OnHide() {
    newTilesContainer->DestroyChildren();
    _buttonContinue->Clicked.Clear();
    _sequence.Kill();
    // The endless pulse is not part of the sequence, so killing the sequence alone would leave it
    // running.
    _promptPulse.Kill();
    return {};
}

void NewTilesPopup::OnCloseButtonClicked() {
    // Taken off first, so that a second tap can't raise the event again while the popup is still
    // open.
    _buttonContinue->Clicked.RemoveAll(this);
    // Only a board that is loaded tours its new tiles, and hides this popup at the tour's end.
    if (!Events::Board::ShowNewTiles.HasHandlers()) {
        Close();
        return;
    }
    Group()->SetAlpha(0);
    Events::Board::ShowNewTiles.Raise(Ctx->Tiles);
}

Ref<Node> NewTilesPopup::AddItem(TileType type) {
    const auto board = CurrentBoard();
    const auto item = _tileListItemTemplate->Instantiate<NewTilesListItem>(newTilesContainer);
    item->Show(type, board->Tiles()->LoadTileIcon(type));
    board->Tiles()->ToggleSwapTile(board->Queries()->GetNextTileOfType(0, type), true);
    return &item->GetNode();
}

void NewTilesPopup::AnimateHeading() {
    Glow->SetActive(false);
    _sequence.Insert(0, Tween::Scale(title, 1.0f, TITLE_SECONDS).From(0.0f).Eased(Ease::OutBack))
        .Insert(0, Tween::Scale(title, 1.0f, TITLE_SECONDS).From(0.0f).Eased(Ease::OutBounce))
        .Insert(0, Tween::ScaleX(separator, 1, SEPARATOR_SECONDS).From(0.0f).Eased(Ease::OutBack))
        .InsertCallback(GLOW_DELAY, [this] { Glow->SetActive(true); })
        .Insert(GLOW_DELAY, Tween::Scale(Glow, 1.0f, GLOW_SECONDS).From(0.0f).Eased(Ease::OutBack));
}

void NewTilesPopup::AnimateItems(const std::vector<Ref<Node>>& items) {
    const float scale = items.size() == 1 ? SINGLE_ITEM_SCALE : 1;
    float start = 0;
    for (const Ref<Node>& item : items) {
        // Raised before use, so the rows start at 0.3, 0.6, 0.9 seconds and so on.
        start += ITEM_INTERVAL;
        _sequence.Insert(start, Tween::Scale(item, scale, ITEM_SECONDS).From(0.0f).Eased(curve));
    }
}

void NewTilesPopup::AnimatePrompt(int itemCount) {
    // Leaves 0.2 seconds after the last row is done. With 3 rows the last one runs from 0.9 to 1.4
    // seconds, the prompt starts at 0.4 + 4 * 0.3 = 1.6, and the button takes taps from 2.3.
    const float start = PROMPT_DELAY + static_cast<float>(itemCount + 1) * ITEM_INTERVAL;
    const Tween entry = Tween::Scale(tapToContinue, 1.0f, PROMPT_SECONDS).From(0.0f).Eased(Ease::OutBack);
    _sequence.Insert(start, entry.OnComplete([this] { _buttonContinue->SetInteractable(true); }));
    _promptPulse = Tween::Fade(tapToContinue, 1, PULSE_SECONDS)
                       .From(PULSE_ALPHA)
                       .Eased(Ease::Linear)
                       .Loops(Tween::ENDLESS, LoopType::Yoyo);
}

} // namespace kelmora
