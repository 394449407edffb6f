/*
 * Seats the players of a contest in the hotel's figures, slides the hotel up on each enabling, and
 * sends figures away as rounds are lost. SetContext binds figures to players by position, and the
 * later eliminations rely on that binding to look up user ids. The slide and the punch are tweens
 * built once and replayed.
 */
#include "board_events/tourist_clash/panels/hotel_controller.hpp"

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "frame/core/constants.hpp"

namespace kelmora {

namespace {

constexpr float OFFSTAGE_HEIGHT = -1000;
/// The middle window of the top floor.
constexpr int PLAYER_PLACE = 1;

// Moves the player to index 1 and keeps the others in order: A, B, C, Me becomes A, Me, B, C. The
// list stays as it is without a player of one's own or with fewer than two members.
void SeatPlayer(std::vector<IxCoExplorerGroupMember>& members) {
    const auto found = std::ranges::find_if(members, &IxCoExplorerGroupMember::IsSelf);
    if (found == members.end() || std::ssize(members) <= PLAYER_PLACE) {
        return;
    }
    // Taken out before the erase, which shifts the later members and invalidates the iterator.
    IxCoExplorerGroupMember player = std::move(*found);
    members.erase(found);
    members.insert(members.begin() + PLAYER_PLACE, std::move(player));
}

} // namespace

void HotelController::SetContext(std::shared_ptr<HotelControllerContext> context) {
    SeatPlayer(context->CoExplorers);
    for (size_t index = 0; index < _members.size(); ++index) {
        // A list shorter than the figures makes at() throw; members beyond the last figure are
        // counted but not shown.
        _members[index]->SetContext(std::make_shared<TouristClashMemberContext>(context->CoExplorers.at(index)));
    }
    ShowCount(context->CoExplorers.size());
    // Comes back when a slide-in completes.
    _closeButton->SetActive(false);
}

void HotelController::EliminateCoExplorers(const std::vector<std::string>& winners) {
    for (const Ref<TouristClashMember>& member : _members) {
        if (std::ranges::find(winners, member->CoExplorer().UserId) == winners.end()) {
            member->PlayEliminatedAnimation();
        }
    }
    // Counts the listed ids, not the figures left standing.
    ShowCount(winners.size());
}

void HotelController::ResetCoExplorers() {
    for (const Ref<TouristClashMember>& member : _members) {
        member->ResetAnimation();
    }
}

void HotelController::PlayPunchAnimation() {
    _punch.Restart();
}

void HotelController::OnCreate() {
    _slideIn = Tween::LocalMoveY(_hotel, _hotel->LocalPosition().y, _hotelSlideUpDuration)
                   .From(OFFSTAGE_HEIGHT)
                   .Eased(_hotelSlideUpCurve)
                   .OwnedBy(this)
                   .OnComplete([this] { _closeButton->SetActive(true); })
                   .KeepAlive()
                   .Pause();
    _punch = Sequence(this)
                 .Append(Tween::Scale(_hotel, _punchUpScale, _punchUpDuration).From(1.0f))
                 .Append(Tween::Scale(_hotel, 1.0f, _punchDownDuration))
                 .KeepAlive()
                 .Pause();
}

void HotelController::OnEnable() {
    _slideIn.Restart();
}

void HotelController::OnDisable() {
    _slideIn.Pause();
    // Rewound rather than paused, so that a punch cut short does not leave the hotel swollen.
    _punch.Rewind();
}

void HotelController::ShowCount(size_t count) {
    _counter->SetText(fmt::format("{}/{}", count, Constants::Quiz::COEXPLORERS_COUNT));
}

} // namespace kelmora
