#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"

namespace kelmora {

/// Several texts that act as one, such as a label and its copies behind it. Unless its template lists them, they are
/// all the texts on and below its node.
class FancyTextController final : public Component {
public:
    void SetText(const std::string& text);
    void SetSize(float size);
    void SetAlignment(Alignment alignment);
    void SetTransparency(float alpha);
    /// Shows or hides each text's node.
    void SetTextActive(bool active);
    /// Colours one text alone. An index beyond the last is logged.
    void SetColor(Color color, int index = 0);
    /// Counts in the first text alone.
    Tween AnimateAsMoneyPresentation(int from, int to, float duration);

private:
    void OnLoaded() override;

    std::vector<Ref<Text>> _textComponents;
    KELMORA_COMPONENT(FancyTextController, _textComponents)
};

} // namespace kelmora
