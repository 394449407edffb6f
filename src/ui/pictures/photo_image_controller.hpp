#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "ui/pictures/aspect_ratioed_raw_image.hpp"

namespace kelmora {

/// A photo that is either large and straight, or small and tilted. Its own rectangle is the frame.
class PhotoImageController final : public Component {
public:
    /// The caption shows with the first photo that the player ever sees, and with no other.
    void SetImage(std::shared_ptr<Texture> picture);
    void ScaleUp(bool animate);
    void ScaleDown(bool animate);
    /// Changes as a zoom begins.
    bool ZoomedIn() const { return _zoomedIn; }

    /// At the end of an animated zoom.
    Signal<> AnimationComplete;

private:
    struct Pose {
        Vec2 FrameSize;
        float PictureHeight;
        Vec2 Position;
        float Tilt;
    };

    void OnLoaded() override;
    void OnEnable() override;

    Vec2 FrameSize(int height) const { return Vec2(_aspectRatio, 1) * static_cast<float>(height); }
    void JumpTo(const Pose& pose);
    void AnimateTo(const Pose& pose, Ease ease);

    bool _startBig = false;
    int _borderWidth = 5;
    int _maxHeight = 0;
    int _minHeight = 0;
    float _aspectRatio = 1;
    Ref<AspectRatioedRawImage> _image;
    Vec2 _scaledUpPosition{1};
    /// The tilt of the small photo, in degrees.
    float _scaledUpRotation = 5;
    Vec2 _scaledDownPosition{1};
    Ref<Text> _captionText;
    Tween _scaleSequence;
    bool _zoomedIn = false;
    KELMORA_COMPONENT(PhotoImageController, _startBig, _borderWidth, _maxHeight, _minHeight, _aspectRatio, _image,
                      _scaledUpPosition, _scaledUpRotation, _scaledDownPosition, _captionText)
};

} // namespace kelmora
