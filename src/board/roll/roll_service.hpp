#pragma once

namespace kelmora {

/// Where the board's rolls come from. Each board scene registers one, which the onboarding replaces for a while.
class IRollService {
public:
    virtual ~IRollService() = default;

    virtual int GetRoll() = 0;
};

} // namespace kelmora
