/*
 * Edits one line of text, kept as decoded characters so that an index counts characters and not
 * bytes. The caret and the selection's start are indices into them, equal when nothing is
 * selected. Selecting the control subscribes Type and Press to the input; losing the selection
 * unsubscribes them and reports the end of the edit. Changes to the text go through Show, which
 * refreshes the label, and while editing lasts Update places the caret and the selection mark.
 */
#include "engine/ui/text_field.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/ui_space.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/platform.hpp"

namespace kelmora {
namespace {

constexpr float BLINK_PERIOD = 1.0f;
/// In canvas units: less room than this beside the text is rounding, not alignment.
constexpr float ALIGNED_ROOM = 0.5f;

// Line breaks and tabs are among these, so pasted text stays on one line.
bool IsControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

} // namespace

void TextField::SetText(std::string_view text) {
    // The same text changes nothing, not even the caret, and raises no signal.
    if (Assign(_characters, DecodeUtf8(text))) {
        _caretIndex = _characters.size();
        _selectionStart = _caretIndex;
        Show();
        ValueChanged.Raise(Value());
    }
}

void TextField::SetReadOnly(bool readOnly) {
    _isReadOnly = readOnly;
    Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    // The press that gives the focus leaves the whole text selected.
    const bool hadFocus = IsEditing();
    Selectable::OnPointerDown(event);
    const auto point = UiSpace::ScreenToLocal(_label->GetNode(), event.Position);
    if (!hadFocus || !IsEditing() || !point) {
        return;
    }
    _caretIndex = CaretIndexAt(point->x);
    _selectionStart = _caretIndex;
    Show();
}

size_t TextField::CaretIndexAt(float x) const {
    const int count = static_cast<int>(_characters.size());
    const float start = _label->CharacterRect(0).Min.x;
    // The index one past the last character gives the place where the text ends.
    const float end = _label->CharacterRect(count).Min.x;
    // Blank room beside the text leads to its end, on whichever side the alignment left it; only the margin before
    // text that begins at the left edge leads to its start.
    const float edge = _label->Margin().Shrink(_label->GetRect().LocalRect()).Min.x;
    // With the edge at 4, text that begins at 40 sends a press at 20 to its end. Text that begins
    // at 4 lets a press at 2 go on to the loop, which gives 0.
    if (x >= end || (x < start && start > edge + ALIGNED_ROOM)) {
        return _characters.size();
    }
    int index = 0;
    // Stops at the first character whose middle is not left of x: with middles at 5, 15 and 25, a
    // press at 17 puts the caret at 2, before the third.
    while (index < count && _label->CharacterRect(index).Center().x < x) {
        ++index;
    }
    return index;
}

void TextField::OnLoaded() {
    _characters = DecodeUtf8(_authoredValue);
    _label->SetRichText(false);
    Show();
}

void TextField::OnSelectedChanged(bool isSelected) {
    _caretIndex = _characters.size();
    // A start of 0 with the caret at the end selects the whole text.
    _selectionStart = isSelected ? 0 : _caretIndex;
    Show();
    if (isSelected) {
        Input::TextTyped().Add(this, &TextField::Type);
        Input::KeyPressed().Add(this, &TextField::Press);
    } else {
        Input::TextTyped().Remove(this, &TextField::Type);
        Input::KeyPressed().Remove(this, &TextField::Press);
        // Raised whether or not the text has changed.
        if (!_isReadOnly) {
            EditEnded.Raise(Value());
        }
    }
}

void TextField::Update() {
    if (!IsEditing()) {
        return;
    }
    _blinkSeconds = Repeat(_blinkSeconds + Time::RealDelta(), BLINK_PERIOD);
    // Placed anew on every update, so the marks follow the label when it moves.
    PlaceMarks();
}

void TextField::PlaceMarks() {
    const Node& label = _label->GetNode();
    if (_caret) {
        // Visible in the first half of each period. Show sets the time back to 0, so the caret is
        // visible right after a change.
        _caret->SetActive(IsEditing() && !HasSelection() && _blinkSeconds < BLINK_PERIOD / 2);
        const Rect place = _label->CharacterRect(static_cast<int>(_caretIndex));
        _caret->GetNode().SetPosition(label.TransformPoint({place.Min.x, place.Center().y, 0}));
    }
    if (_selectionMark) {
        _selectionMark->SetActive(IsEditing() && HasSelection());
        const Rect first = _label->CharacterRect(static_cast<int>(std::min(_selectionStart, _caretIndex)));
        const Rect last = _label->CharacterRect(static_cast<int>(std::max(_selectionStart, _caretIndex)));
        _selectionMark->GetNode().SetPosition(label.TransformPoint({first.Min.x, first.Center().y, 0}));
        // From the left edge of the first selected character to that of the one after the last.
        _selectionMark->SetWidth(last.Min.x - first.Min.x);
    }
}

bool TextField::IsEditing() const {
    return IsSelected() && !_isReadOnly && IsInteractable();
}

void TextField::Type(const std::string& text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, IsControl);
    // Checked before the selection is erased, so input of nothing but control characters leaves it
    // alone.
    if (!IsEditing() || typed.empty()) {
        return;
    }
    const bool replaces = HasSelection();
    EraseSelection();
    if (_characterLimit > 0) {
        // Counted once the selection is gone, so its room is free again: a limit of 10 and 9
        // characters, 3 of them selected, leave room for 4. SetText can exceed the limit, and a
        // negative room would turn into a huge length in substr.
        const int room = std::max(0, _characterLimit - static_cast<int>(_characters.size()));
        typed = typed.substr(0, room);
    }
    _characters.insert(_caretIndex, typed);
    _caretIndex += typed.size();
    _selectionStart = _caretIndex;
    Show();
    // A replaced selection is a change even when the limit leaves nothing to insert.
    if (replaces || !typed.empty()) {
        ValueChanged.Raise(Value());
    }
}

void TextField::Press(Key key) {
    if (!IsEditing()) {
        return;
    }
    const size_t first = std::min(_selectionStart, _caretIndex);
    const size_t last = std::max(_selectionStart, _caretIndex);
    const bool hadSelection = HasSelection();
    switch (key) {
    case Key::Enter:
    // Leads to OnSelectedChanged, which ends the edit. Escape keeps the typed text as well.
    case Key::Escape: ClearSelection(); return;
    case Key::Backspace:
        if (hadSelection) {
            EraseSelection();
            ValueChanged.Raise(Value());
        } else if (_caretIndex > 0) {
            Erase(_caretIndex - 1);
        }
        break;
    case Key::Delete:
        if (hadSelection) {
            EraseSelection();
            ValueChanged.Raise(Value());
        } else {
            Erase(_caretIndex);
        }
        break;
    // A selection gives way to the caret at its end on that side.
    case Key::Left: _caretIndex = hadSelection ? first : first - (first > 0 ? 1 : 0); break;
    case Key::Right: _caretIndex = hadSelection ? last : std::min(last + 1, _characters.size()); break;
    case Key::Home: _caretIndex = 0; break;
    case Key::End: _caretIndex = _characters.size(); break;
    // Type moves the caret and refreshes the label itself.
    case Key::Paste: Type(Platform::Get<IDesktop>()->ClipboardText()); return;
    // Other keys leave the selection and the blinking as they are.
    default: return;
    }
    _selectionStart = _caretIndex;
    Show();
}

// Raises no signal; the callers do, so that replacing a selection is reported once and not twice.
// Without a selection it erases nothing.
void TextField::EraseSelection() {
    const size_t first = std::min(_selectionStart, _caretIndex);
    _characters.erase(first, std::max(_selectionStart, _caretIndex) - first);
    _caretIndex = first;
    _selectionStart = first;
    Show();
}

void TextField::Erase(size_t index) {
    // Delete at the end of the text arrives with an index equal to the size, and nothing happens.
    if (index < _characters.size()) {
        _characters.erase(index, 1);
        _caretIndex = index;
        _selectionStart = index;
        Show();
        ValueChanged.Raise(Value());
    }
}

void TextField::Show() {
    _label->SetText(Value());
    _blinkSeconds = 0;
    if (_placeholder) {
        _placeholder->SetActive(_characters.empty());
    }
    // Update no longer places the marks once editing has ended, so they are hidden here.
    if (!IsEditing()) {
        for (const Ref<RectTransform>& mark : {_caret, _selectionMark}) {
            if (mark) {
                mark->SetActive(false);
            }
        }
    }
}

} // namespace kelmora
