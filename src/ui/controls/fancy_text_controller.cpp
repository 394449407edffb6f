/*
 * Passes each setting on to every text in the list, so that the copies stay alike. Colour and the
 * money counter are the exceptions and touch a single text. The list is settled on load, and with
 * an empty one the shared setters do nothing.
 */
#include "ui/controls/fancy_text_controller.hpp"

#include "frame/logging/logger.hpp"
#include "frame/presentation/int_extensions.hpp"
#include "frame/presentation/rich_text_extensions.hpp"

namespace kelmora {

namespace {

// A sixteenth of a second, so a count of 2 seconds gets about 32 updates.
constexpr float COUNTER_UPDATE_INTERVAL = 0.0625f;

} // namespace

void FancyTextController::SetText(const std::string& text) {
    for (const Ref<Text>& component : _textComponents) {
        component->SetText(text);
    }
}

void FancyTextController::SetSize(float size) {
    for (const Ref<Text>& component : _textComponents) {
        component->SetFontSize(size);
    }
}

void FancyTextController::SetAlignment(Alignment alignment) {
    for (const Ref<Text>& component : _textComponents) {
        component->SetAlignment(alignment);
    }
}

void FancyTextController::SetTransparency(float alpha) {
    for (const Ref<Text>& component : _textComponents) {
        component->SetAlpha(alpha);
    }
}

// Texts that are switched off stay in the list, so they still take new settings and can be
// switched on again.
void FancyTextController::SetTextActive(bool active) {
    for (const Ref<Text>& component : _textComponents) {
        component->SetActive(active);
    }
}

void FancyTextController::SetColor(Color color, int index) {
    // `std::ssize` is signed like the index, which keeps the comparison signed. With three texts,
    // index 2 passes and 3 is logged.
    if (index >= std::ssize(_textComponents)) {
        Logger().Error("Cannot set color to text {}: {} has only {}", index, GetNode().Name(), _textComponents.size());
        return;
    }
    _textComponents.at(index)->SetColor(color);
}

Tween FancyTextController::AnimateAsMoneyPresentation(int from, int to, float duration) {
    // Unlike the shared setters this needs at least one text, as `at` throws on an empty list.
    return RichTextExtensions::Interpolate(_textComponents.at(0), from, to, duration,
                                           IntExtensions::ToMoneyPresentation, COUNTER_UPDATE_INTERVAL);
}

void FancyTextController::OnLoaded() {
    if (_textComponents.empty()) {
        // Inactive texts are included, so one that is hidden at load still follows the others.
        _textComponents = GetNode().GetAllInChildren<Text>(Inactive::Include);
    }
}

} // namespace kelmora
