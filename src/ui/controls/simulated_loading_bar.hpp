#pragma once

#include "engine/ui/image.hpp"
#include "ui/controls/fancy_text_controller.hpp"

namespace kelmora {

/// A bar for work whose progress is unknown: it fills over a random time, and stops just short of full.
class SimulatedLoadingBar final : public Component {
public:
    /// Takes a whole number of seconds from `minSeconds` up to, but without, `maxSeconds`. Disabling it stops it.
    void StartSimulation(int minSeconds, int maxSeconds);
    /// Warns when none runs.
    void StopSimulation();

private:
    Task<> Simulate();

    Ref<Image> _slider;
    Ref<FancyTextController> _text;
    std::optional<Task<>> _simulationRoutine;
    int _timeMax = 0;
    int _timeMin = 0;
    KELMORA_COMPONENT(SimulatedLoadingBar, _slider, _text)
};

} // namespace kelmora
