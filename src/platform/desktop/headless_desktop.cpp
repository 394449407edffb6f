#include "platform/desktop/headless_desktop.hpp"

#include "engine/files/files.hpp"
#include "engine/json/json.hpp"

#include <map>

namespace kelmora {

void HeadlessDesktop::SetClipboardText(const std::string& text) {
    _clipboard = text;
    Record("copy", text);
}

void HeadlessDesktop::Record(const std::string& action, const std::string& text) const {
    Files::Append(_record, Json::Write(std::map<std::string, std::string>{{action, text}}) + '\n');
}

} // namespace kelmora
