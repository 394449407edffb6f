#pragma once

#include "frame/background/background_task.hpp"

namespace kelmora {

/// Tries to authenticate until the client holds a token, and then removes itself.
class RefreshAuthenticatedStatusBackgroundTask final : public BackgroundTask {
public:
    float Delay() const override { return 5; }
    float RepeatInterval() const override { return 4; }
    Task<> Run() override;
};

/// Pings while the backend has been silent for a short while, and tells the player once it has been for long.
class RefreshOnlineStatusBackgroundTask final : public BackgroundTask {
public:
    float Delay() const override { return 30; }
    float RepeatInterval() const override { return 30; }
    Task<> Run() override;
};

} // namespace kelmora
