#pragma once

#include "engine/core/ref.hpp"

#include <boost/describe/enum.hpp>

namespace kelmora {

class RenderTarget;
struct Rendering3DServiceInfo;

enum class RenderedType {
    None = 0,
    Passport = 4,
    AirplaneTransition = 5,
    TrunkDailyIcon = 10,
    TrunkDailyOverlay = 11,
    AreaCompleteAirplane = 12
};
BOOST_DESCRIBE_ENUM(RenderedType, None, Passport, AirplaneTransition, TrunkDailyIcon, TrunkDailyOverlay,
                    AreaCompleteAirplane)

enum class RenderCameraType { Perspective, Orthographic };

enum class RenderOutputType {
    /// Of the screen's size.
    Overlay,
    /// 480 pixels square.
    Sqr300,
};

class IRendered3DObject {
public:
    virtual ~IRendered3DObject() = default;

    virtual void FireNextTrigger() = 0;
};

/// Draws one animated 3D model at a time into a texture that a screen can show.
class IRendering3DService {
public:
    virtual ~IRendering3DService() = default;

    /// The texture of the latest load.
    virtual std::shared_ptr<RenderTarget> CurrentRenderTexture() const = 0;
    /// Called once, by the scene in which the models stand.
    virtual void Setup(const Rendering3DServiceInfo& info) = 0;
    /// For a load of that type that is about to come, as on the press that opens a popup which shows it: readies the
    /// model's pictures, and has its surfaces drawn ahead, so that the frame which first draws it compiles nothing.
    virtual void Ready(RenderedType type) = 0;
    /// Replaces the model before it, whose handle then dies.
    virtual Ref<IRendered3DObject> Load(RenderedType type, RenderCameraType cameraType,
                                        RenderOutputType outputType) = 0;
    virtual void SetPerspectiveCamera(float fov) = 0;
    virtual void Unload() = 0;
};

} // namespace kelmora
