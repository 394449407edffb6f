/*
 * Animates a label either character by character or as a running number. Both go through property
 * tweens whose getter and setter work on the label they are handed.
 */
#include "frame/presentation/rich_text_extensions.hpp"

#include "engine/time/time.hpp"

namespace kelmora::RichTextExtensions {

namespace {

constexpr Vec2 HIDDEN_OFFSET{0, -100};

template <class T>
Tween TweenCharacter(const Ref<Text>& text, int index, T CharacterPose::* member, T to, float duration) {
    const auto get = [=](const Text& label) { return label.Pose(index).*member; };
    // Reads the whole pose and changes one member, so the offset and alpha tweens of the same
    // character don't overwrite each other.
    const auto set = [=](Text& label, T value) {
        CharacterPose pose = label.Pose(index);
        pose.*member = value;
        label.SetPose(index, pose);
    };
    return Tween::Property(text, get, set, to, duration);
}

} // namespace

Sequence StaggerScale(const Ref<Text>& text, float duration, float interval) {
    const Sequence reveal(text.Life());
    // The label's opacity multiplies its characters', so it comes back as soon as they take over.
    reveal.Insert(0, Tween::Fade(text, 1, 0).From(0.0f));
    for (int i = 0; i < text->CharacterCount(); ++i) {
        if (text->IsCharacterVisible(i)) {
            // The goal is the offset the character has while the sequence is being built.
            const Tween rise = TweenCharacter(text, i, &CharacterPose::Offset, text->Pose(i).Offset, duration);
            // The start follows the index, hidden characters included: with an interval of 0.1,
            // character 3 starts at 0.3 even if character 2 is invisible.
            reveal.Insert(i * interval, rise.From(HIDDEN_OFFSET).Eased(Ease::OutBack));
            reveal.Insert(i * interval, TweenCharacter(text, i, &CharacterPose::Alpha, 1.0f, duration).From(0.0f));
        }
    }
    return reveal;
}

Tween Interpolate(const Ref<Text>& text, int from, int to, float duration, std::function<std::string(int)> format,
                  float updateIntervalInSeconds) {
    text->SetText(format(from));
    const auto get = [from](const Text&) { return from; };
    // The time sits behind a shared pointer, so the setter can change it and its copies share it.
    // It starts when the tween is built.
    const auto set = [=, lastUpdate = std::make_shared<double>(Time::Real())](Text& label, int value) {
        // The final value skips the wait, or the label could stop on an earlier number.
        if (value == to || Time::Real() - *lastUpdate >= updateIntervalInSeconds) {
            *lastUpdate = Time::Real();
            label.SetText(format(value));
        }
    };
    return Tween::Property(text, get, set, to, duration);
}

} // namespace kelmora::RichTextExtensions
