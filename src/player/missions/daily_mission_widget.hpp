#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class Button;
class Countdown;

struct DailyMissionWidgetContext {
    DailyMissionWidgetContext(int deadline, bool missionCompleted, bool missionClaimed)
        : MissionClaimed(missionClaimed), MissionCompleted(missionCompleted), Deadline(deadline) {}

    /// On the press, before the click that raises `WidgetPressed`.
    Signal<> WidgetPressing;
    Signal<> WidgetPressed;
    bool MissionClaimed;
    bool MissionCompleted;
    /// Unix seconds; 0 hides the widget.
    int Deadline;
};

/// The clipboard on the board that counts down today's mission, and wiggles while a reward waits. It hides itself at
/// the deadline, until its next context. Its template is `missions/widget`.
class DailyMissionWidget final : public Component,
                                 public IContextDependant<DailyMissionWidgetContext>,
                                 public IPointerDownHandler {
public:
    void SetContext(std::shared_ptr<DailyMissionWidgetContext> context) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshWiggle();
    void OnTimerZero() { SetActive(false); }
    void OnPressed();

    Ref<Countdown> _countdown;
    Ref<Button> _button;
    Ref<Image> _clipboardImage;
    std::shared_ptr<Sprite> _unclaimedClipboard;
    std::shared_ptr<Sprite> _claimedClipboard;
    Ref<Image> _clipboardContentImage;
    std::shared_ptr<Sprite> _ongoing;
    std::shared_ptr<Sprite> _completed;
    std::shared_ptr<Sprite> _claimed;
    std::shared_ptr<DailyMissionWidgetContext> _context;
    Tween _wiggleSequence;
    KELMORA_COMPONENT(DailyMissionWidget, _countdown, _button, _clipboardImage, _unclaimedClipboard, _claimedClipboard,
                      _clipboardContentImage, _ongoing, _completed, _claimed)
};

} // namespace kelmora
