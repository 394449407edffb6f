#pragma once

namespace kelmora {

/// A component of the exploration HUD that shows the area's landmarks. The board view refreshes every one below it
/// after a load and a purchase, and as that HUD opens: also while it is inactive.
class IExplorationBar {
public:
    virtual ~IExplorationBar() = default;

    virtual void Refresh() = 0;
};

} // namespace kelmora
