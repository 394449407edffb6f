/*
 * Fades a group and poses a rectangle at each update of the base timeline, with either one
 * transform preset or a list of delayed ones. Each play first restores the initial values, then
 * records the pose that relative curves build on. List elements wait in delay order, become active
 * when due and leave at their end.
 */
#include "ui/animation/animated_transform_behaviour.hpp"

#include "engine/ui/canvas_group.hpp"

namespace kelmora {

void AnimatedTransformBehaviour::ApplyInitialValue() {
    if (_group) {
        _group->SetAlpha(_initialAlpha);
    }
    if (_content) {
        TransfromData{_initialPosition, _initialRotation, _initialScale}.ApplyTo(*_content);
    }
}

float AnimatedTransformBehaviour::Duration() const {
    float duration = _fadePreset->Duration();
    if (!_transformAnimationPreset) {
        return duration;
    }
    if (!_useMultipleTransformAnimations && _transformPresets.empty()) {
        return std::max(duration, _transformAnimationPreset->Duration());
    }
    for (const TransformPresetListElement& element : _transformPresets) {
        duration = std::max(duration, element.End());
    }
    return duration;
}

void AnimatedTransformBehaviour::CleanUp() {
    ApplyInitialValue();
    for (const ChildAnimation& child : Children()) {
        if (child.Behaviour) {
            // Children restore their own children in turn, so the whole tree is reset.
            child.Behaviour->CleanUp();
        }
    }
}

// Needs a content rectangle. The initial alpha is left as it was.
void AnimatedTransformBehaviour::GrabInitialValues() {
    const TransfromData pose = TransfromData::Of(*_content);
    _initialPosition = pose.Position;
    _initialRotation = pose.Rotation;
    _initialScale = pose.Scale;
}

void AnimatedTransformBehaviour::OnPlay() {
    _nextTransformListIndex = 0;
    _orderedTransformPresets = _transformPresets;
    std::ranges::stable_sort(_orderedTransformPresets, {}, &TransformPresetListElement::Delay);
    // Comes before the start pose is taken below; otherwise a relative replay would build on the
    // pose where the last one stopped.
    ApplyInitialValue();
    for (const ChildAnimation& child : Children()) {
        // Done for all children now, so that one with a delay does not show its old pose until it
        // starts.
        child.Behaviour->ApplyInitialValue();
    }
    if (_content) {
        _startTransformData = TransfromData::Of(*_content);
        ForeseeScale();
    }
}

// For the presets that play in this round, from the pose that they start from.
void AnimatedTransformBehaviour::ForeseeScale() const {
    if (!_useMultipleTransformAnimations) {
        if (_transformAnimationPreset) {
            _transformAnimationPreset->ForeseeScale(*_content, _startTransformData, UseRelative);
        }
        return;
    }
    for (const TransformPresetListElement& element : _orderedTransformPresets) {
        // The first round plays every element, and repeats play only those marked to loop.
        if (!Looping || element.Loop) {
            element.Preset->ForeseeScale(*_content, _startTransformData, UseRelative);
        }
    }
}

void AnimatedTransformBehaviour::AnimationUpdate() {
    _group->SetAlpha(_fadePreset->Evaluate(TimeElapsed));
    if (_useMultipleTransformAnimations) {
        UpdateActivePresets();
        ApplyActivePresets();
    } else if (_transformAnimationPreset) {
        Apply(*_transformAnimationPreset);
    }
}

void AnimatedTransformBehaviour::UpdateActivePresets() {
    const bool isNextDue = _nextTransformListIndex < _orderedTransformPresets.size() &&
                           TimeElapsed >= _orderedTransformPresets[_nextTransformListIndex].Delay;
    // Admits one element an update. Elements with the same delay therefore become active on
    // successive updates, in their authored order.
    if (isNextDue) {
        _activeTransformPresets.push_back(_orderedTransformPresets[_nextTransformListIndex++]);
    }
    std::erase_if(_activeTransformPresets, [this](const auto& element) { return TimeElapsed >= element.End(); });
}

void AnimatedTransformBehaviour::ApplyActivePresets() {
    for (const TransformPresetListElement& element : _activeTransformPresets) {
        if (Looping && !element.Loop) {
            return;
        }
        Apply(*element.Preset);
    }
}

void AnimatedTransformBehaviour::Apply(const TransformAnimatedBehaviourPreset& preset) {
    // Relative poses are worked out from the recorded start, not from the present pose, so offsets
    // do not pile up from frame to frame. If two active presets pose the same part, the one
    // applied later replaces the other's result.
    const TransfromData pose = UseRelative ? preset.EvaluateAsRelative(*_content, _startTransformData, TimeElapsed)
                                           : preset.Evaluate(*_content, TimeElapsed);
    // Only the groups that are switched on are written, which lets presets for different parts
    // work side by side.
    if (preset.AnimatePosition()) {
        _content->SetAnchoredPosition(pose.Position);
    }
    if (preset.AnimateScale()) {
        _content->GetNode().SetLocalScale(pose.Scale);
    }
    if (preset.AnimateRotation()) {
        _content->GetNode().SetLocalEuler(pose.Rotation);
    }
}

} // namespace kelmora
