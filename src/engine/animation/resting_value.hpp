#pragma once

#include "engine/scene/node.hpp"

namespace kelmora {

/// The value beneath a motion that is laid over it. Whatever else writes the value, a layout or a tween, thereby sets
/// the new rest, so that the two never fight.
template <class T>
class RestingValue {
public:
    /// `present` is what the value reads now.
    const T& Find(const T& present) {
        if (_shown != present) {
            _rest = present;
        }
        return _rest;
    }

    /// What the value reads with the motion laid over it.
    void NoteShown(const T& shown) { _shown = shown; }

private:
    T _rest{};
    std::optional<T> _shown;
};

/// Holds a node at a distance from where it is placed.
class Displacement {
public:
    void Apply(Node& node, Vec3 offset);

private:
    RestingValue<Vec3> _place;
};

} // namespace kelmora
