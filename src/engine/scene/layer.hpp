#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

/// Decides which cameras and lights see a node, and which raycasts hit it.
enum class Layer {
    Default,
    UI,
    IgnoreRaycast,
    /// Models that are drawn into textures, out of every other camera's sight.
    Offscreen,
    /// A world-space canvas with a camera of its own.
    Map,
};
BOOST_DESCRIBE_ENUM(Layer, Default, UI, IgnoreRaycast, Offscreen, Map)

/// A set of layers; in a template, a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            Add(layer);
        }
    }

    static constexpr LayerMask All() {
        LayerMask mask;
        mask._bits = ~0u;
        return mask;
    }

    constexpr void Add(Layer layer) { _bits |= Bit(layer); }
    constexpr bool Contains(Layer layer) const { return (_bits & Bit(layer)) != 0; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr unsigned Bit(Layer layer) { return 1u << static_cast<unsigned>(layer) % 32; }

    unsigned _bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(const JsonValue& json, LayerMask& mask, const ReadContext&) {
        mask = {};
        for (const JsonValue& item : json.Items()) {
            mask.Add(Json::Read<Layer>(item));
        }
    }
};

} // namespace kelmora
