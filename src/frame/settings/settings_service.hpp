#pragma once

namespace kelmora {

/// Picks the rendering quality, from 0 (fastest) to 2 (best).
class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    /// Selects level 2.
    virtual void Initialize() = 0;
    virtual void SetQuality(int level) = 0;
    /// These two select the fixed levels 1 and 0, whatever the current one is.
    virtual void IncreaseQuality() = 0;
    virtual void DecreaseQuality() = 0;
};

} // namespace kelmora
