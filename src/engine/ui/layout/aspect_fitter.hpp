#pragma once

#include "engine/ui/layout/layout.hpp"

namespace kelmora {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
BOOST_DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// Keeps its node's rectangle in given proportions. It acts at once, on an inactive node too.
class AspectFitter final : public LayoutController {
public:
    /// Width over height.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode);

    void Arrange(Axis /*axis*/) override { Fit(); }

private:
    void OnLoaded() override { Fit(); }
    void OnEnable() override { Fit(); }
    void OnRectChanged() override { Fit(); }
    void OnAncestorsChanged() override { Fit(); }
    void Fit();
    void FitToParent();

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
    bool _isFitting = false;
    KELMORA_COMPONENT(AspectFitter, Named("Mode", _mode), Named("Ratio", _ratio))
};

} // namespace kelmora
