#pragma once

#include "engine/core/signal.hpp"

#include <boost/describe/enum.hpp>

namespace kelmora {

enum class ViewType {
    Splash = -100,
    Home = -1,
    Default = 0,
    Board = 1,
    BoardLocation = 2,
    UnderConstruction = 3,
    Departure = 4,
    Hospital = 6,
    Exploration = 7,
    WorldMap = 8,
};
BOOST_DESCRIBE_ENUM(ViewType, Splash, Home, Default, Board, BoardLocation, UnderConstruction, Departure, Hospital,
                    Exploration, WorldMap)

class IViewContext {
public:
    virtual ~IViewContext() = default;

    virtual ViewType Type() const = 0;
    virtual bool SetSceneAsActive() const = 0;

    Signal<> OnViewHidden;
};

/// The base of what a view is given to show.
class ViewContext : public IViewContext {
public:
    bool SetSceneAsActive() const override { return false; }

    /// Raise it to switch all controls of the shown view on or off.
    Signal<bool> RequestInteractableChanged;
};

} // namespace kelmora
