#pragma once

#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/selectable.hpp"

namespace kelmora {

/// One line of text that can be edited while the field is selected. Enter, Escape or a press elsewhere ends the edit.
/// Taking the focus selects the whole text, so that typing replaces it. A press in a field that has the focus puts the
/// caret between the two characters nearest to it, or at the end when it lands in the blank room that the alignment
/// leaves beside the text.
class TextField final : public Selectable {
public:
    Signal<std::string> ValueChanged;
    /// Raised when it stops being selected, unless it is read-only.
    Signal<std::string> EditEnded;

    std::string Value() const { return EncodeUtf8(_characters); }
    /// Raises `ValueChanged` if that changes the text.
    void SetText(std::string_view text);

    bool ReadOnly() const { return _isReadOnly; }
    void SetReadOnly(bool readOnly);
    /// In characters, for typing; 0 for none.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnLoaded() override;
    void OnSelectedChanged(bool isSelected) override;
    void Update() override;
    bool IsEditing() const;
    bool HasSelection() const { return _selectionStart != _caretIndex; }
    /// Drops the selected characters, if any, and leaves the caret where they began.
    void EraseSelection();
    /// Where a press at that x of the label's own space puts the caret.
    size_t CaretIndexAt(float x) const;
    void Type(const std::string& text);
    void Press(Key key);
    void Erase(size_t index);
    void Show();
    void PlaceMarks();

    Ref<Text> _label;
    Ref<Node> _placeholder;
    Ref<RectTransform> _caret;
    /// Stretched behind the selected characters.
    Ref<RectTransform> _selectionMark;
    std::string _authoredValue;
    int _characterLimit = 0;
    bool _isReadOnly = false;
    std::u32string _characters;
    size_t _caretIndex = 0;
    /// The other end of the selection; the caret's index when nothing is selected.
    size_t _selectionStart = 0;
    float _blinkSeconds = 0;
    KELMORA_COMPONENT(TextField, Named("Label", _label), Optional("Placeholder", _placeholder),
                      Optional("Caret", _caret), Optional("Selection", _selectionMark), Named("Value", _authoredValue),
                      Named("CharacterLimit", _characterLimit), Named("ReadOnly", _isReadOnly))
};

} // namespace kelmora
