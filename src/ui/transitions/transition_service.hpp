#pragma once

#include "board/model/tile_type.hpp"
#include "content/rendering3d/banner_type.hpp"
#include "engine/core/signal.hpp"
#include "engine/math/color.hpp"

#include <string>

namespace kelmora {

enum class FadeType { Default, Clouds, SlidingDoors };
BOOST_DESCRIBE_ENUM(FadeType, Default, Clouds, SlidingDoors)

/// A request to cover the screen.
class ITransitionContext {
public:
    virtual ~ITransitionContext() = default;

    virtual FadeType Type() const = 0;

    /// The screen is covered: swap what is under it, then call `TransitionOut`.
    Signal<> TransitionInCompleted;
    /// The screen is clear again.
    Signal<> TransitionOutCompleted;
};

struct SolidColorTransitionContext final : ITransitionContext {
    SolidColorTransitionContext(kelmora::Color color, float duration) : Color(color), Duration(duration) {}

    FadeType Type() const override { return FadeType::Default; }

    kelmora::Color Color;
    /// Of each of the two fades, in seconds.
    float Duration;
};

struct CloudTransitionContext final : ITransitionContext {
    explicit CloudTransitionContext(kelmora::BannerType bannerType) : BannerType(bannerType) {}

    FadeType Type() const override { return FadeType::Clouds; }

    kelmora::BannerType BannerType;
};

struct SlidingDoorsTransitionContext final : ITransitionContext {
    explicit SlidingDoorsTransitionContext(kelmora::TileType tileType) : TileType(tileType) {}

    FadeType Type() const override { return FadeType::SlidingDoors; }

    /// The tile whose theme, host and title the doors show.
    kelmora::TileType TileType;
};

/// The host that the doors show for a tile. They show it larger than a quiz does, so from art of its own, made for
/// their size: a readying prepares a picture with the detail that its art is made for, and the quiz's, drawn there,
/// was halved once too often in the doors' first frames, and stretched on a screen as dense as its art.
std::string DoorsHostOf(TileType tile);

/// Readies the doors that will cover the screen for a tile's event, with the host that they show for that tile, a
/// moment before `TransitionIn` asks for them.
void ReadyDoorsFor(TileType tile);

/// Covers the screen, lets the caller change what is under it, and uncovers it; one transition at a time.
class ITransitionService {
public:
    virtual ~ITransitionService() = default;

    virtual void Initialize() = 0;
    /// While another transition runs, this one is answered at once, uncovered.
    virtual void TransitionIn(std::shared_ptr<ITransitionContext> context) = 0;
    /// Ends the running transition, whoever began it; once, however often it is asked.
    virtual void TransitionOut() = 0;
};

} // namespace kelmora
