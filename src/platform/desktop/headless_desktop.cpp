/*
 * Keeps copied text in memory and records it.
 */
#include "platform/desktop/headless_desktop.hpp"

namespace kelmora {

void HeadlessDesktop::SetClipboardText(const std::string& text) {
    _clipboard = text;
    _record.Add("SetClipboardText", text);
}

} // namespace kelmora
