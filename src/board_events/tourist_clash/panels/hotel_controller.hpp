#pragma once

#include "board_events/tourist_clash/panels/tourist_clash_member.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

class Text;

struct HotelControllerContext {
    /// At least one for each figure. The hotel moves the player to the second place of this very list.
    std::vector<IxCoExplorerGroupMember> CoExplorers;
};

/// The hotel with a figure for every player, and the count of those who are still in.
class HotelController final : public Component, public IContextDependant<HotelControllerContext> {
public:
    void SetContext(std::shared_ptr<HotelControllerContext> context) override;

    /// Sends away everyone whose user id is not listed.
    void EliminateCoExplorers(const std::vector<std::string>& winners);
    void ResetCoExplorers();
    void PlayPunchAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCount(size_t count);

    float _hotelSlideUpDuration = 1.19f;
    AnimationCurve _hotelSlideUpCurve;
    float _punchUpScale = 1.1f;
    float _punchUpDuration = 0.3f;
    float _punchDownDuration = 0.2f;

    Ref<Node> _hotel;
    Ref<Node> _closeButton;
    Ref<Text> _counter;
    std::vector<Ref<TouristClashMember>> _members;

    Tween _slideIn;
    Tween _punch;
    KELMORA_COMPONENT(HotelController, _hotelSlideUpDuration, _hotelSlideUpCurve, _punchUpScale, _punchUpDuration,
                      _punchDownDuration, _hotel, _closeButton, _counter, _members)
};

} // namespace kelmora
