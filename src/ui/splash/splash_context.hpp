#pragma once

#include "frame/views/view_context.hpp"

namespace kelmora {

struct SplashContext final : ViewContext {
    explicit SplashContext(float loadingTime) : LoadingTime(loadingTime) {}

    ViewType Type() const override { return ViewType::Splash; }

    /// How long the bar takes to fill, in seconds.
    float LoadingTime;
};

} // namespace kelmora
