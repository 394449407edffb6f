#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "board/service/board_query_handler.hpp"
#include "board_events/board_event.hpp"
#include "engine/tasks/task.hpp"

namespace kelmora {

class FriendEventCoin;
struct IxUserProfile;

/// Keeps a made-up friend's coin on an empty tile. A stop there pays it, and another friend leaves one elsewhere.
class FriendCoinBoardEvent final : public IBoardEvent, public Object {
public:
    void Initialize(std::shared_ptr<BoardContext> context) override;
    void Cleanup() override;

private:
    Task<> SetNextFriendCoinLocation();
    void SpawnCoin();
    void DestroyCoin();

    void OnPlayerStoppedOnTile(int index);
    void ShowFriendEventPopup();
    void OnPopupClosed(const std::shared_ptr<FriendEventPopupResult>& popupResult);

    std::shared_ptr<BoardContext> _context;
    std::shared_ptr<FriendEventPopupContext> _popupContext;
    std::shared_ptr<IxUserProfile> _friend;
    Ref<FriendEventCoin> _coin;
    int _currentFriendCoinIndex = IBoardQueryHandler::NO_TILE;
    Task<> _placing;
};

} // namespace kelmora
