/*
 * Runs a repeating round: pick a friend, load the avatar, put a coin on a tile, and wait for the
 * pawn to stop there. The stop opens a popup, and its closing pays the reward and begins the next
 * round. _friend supplies both the coin's picture and the popup's name and picture, while
 * _currentFriendCoinIndex decides which stop counts.
 */
#include "board_events/friend_coin/friend_coin_board_event.hpp"

#include "board/props/friend_event_coin.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board_events/tile_event_steps.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/scene/template.hpp"
#include "frame/events/events.hpp"
#include "player/user/ix_user_service.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

void FriendCoinBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    Events::Board::PlayerStoppedOnTile.Add(this, &FriendCoinBoardEvent::OnPlayerStoppedOnTile);
    _placing = SetNextFriendCoinLocation();
}

void FriendCoinBoardEvent::Cleanup() {
    // Stopped before the coin goes, since a placing still waiting for its avatar could otherwise
    // spawn another afterwards.
    _placing.Stop();
    DestroyCoin();
    Events::Board::PlayerStoppedOnTile.Remove(this, &FriendCoinBoardEvent::OnPlayerStoppedOnTile);
}

Task<> FriendCoinBoardEvent::SetNextFriendCoinLocation() {
    _friend = Services::Get<IIxUserService>()->GetRandomFakeUser();
    // The coin is spawned only after this wait, because SetTile takes the loaded sprite.
    _friend->AvatarSprite = co_await Services::Get<IAvatarAssetService>()->LoadAvatarAsync(_friend->Avatar);
    SpawnCoin();
}

void FriendCoinBoardEvent::SpawnCoin() {
    DestroyCoin();
    const auto board = CurrentBoard();
    _currentFriendCoinIndex = board->Queries()->GetRandomEmptyTile(board->Pin()->GetCurrentTileIndex());
    // With no tile at the index, no coin is made.
    if (const Ref<Tile> tile = board->Tiles()->GetTile(_currentFriendCoinIndex)) {
        _coin = Require(board->LoadAsset(BoardAssetType::FriendCoin)).Instantiate<FriendEventCoin>();
        _coin->SetTile(tile, _friend->AvatarSprite);
    }
}

void FriendCoinBoardEvent::DestroyCoin() {
    // Emptying the field first makes a repeated call do nothing, as when SpawnCoin clears before a
    // first coin exists.
    if (const auto coin = std::exchange(_coin, nullptr)) {
        coin->GetNode().Destroy();
    }
}

void FriendCoinBoardEvent::OnPlayerStoppedOnTile(int index) {
    if (index == _currentFriendCoinIndex) {
        // Matched by the HandBack in OnPopupClosed.
        TileEventSteps::TakeOver();
        ShowFriendEventPopup();
    }
}

void FriendCoinBoardEvent::ShowFriendEventPopup() {
    _popupContext = std::make_shared<FriendEventPopupContext>(_friend->ScreenName, _friend->AvatarSprite);
    _popupContext->OnClosed.Add(this, &FriendCoinBoardEvent::OnPopupClosed);
    Services::Get<IPopupManager>()->Show(_popupContext, false);
    TileEventSteps::ReportStarted(TileEventSteps::EventString(_popupContext));
}

void FriendCoinBoardEvent::OnPopupClosed(const std::shared_ptr<FriendEventPopupResult>& popupResult) {
    // A popup closed without a result yields a null bundle; the event is still reported complete
    // and a new coin placed.
    const BoardEventResult result{.RewardBundle = popupResult ? popupResult->RewardBundle : nullptr};
    TileEventSteps::HandBack();
    TileEventSteps::Pay(result.RewardBundle);
    TileEventSteps::ReportCompleted(TileEventSteps::EventString(_popupContext), result);
    _placing = SetNextFriendCoinLocation();
}

} // namespace kelmora
