#pragma once

namespace kelmora {

/// Looks after the board's widget of the weekly race. It comes and goes with the board scene.
class IWidgetService {
public:
    virtual ~IWidgetService() = default;

    virtual void Initialise() = 0;
    /// Opens the race for a player of more than a day's standing; for a newer one it only brings the HUD in.
    virtual void ShowGlobetrotterOnAppStart() = 0;
};

} // namespace kelmora
