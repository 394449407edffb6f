#include "platform/desktop/headless_desktop.hpp"

#include "engine/json/json.hpp"

#include <fstream>
#include <map>

namespace kelmora {

void HeadlessDesktop::SetClipboardText(const std::string& text) {
    _clipboard = text;
    Record("copy", text);
}

void HeadlessDesktop::Record(const std::string& action, const std::string& text) const {
    std::ofstream(_record, std::ios::app) << Json::Write(std::map<std::string, std::string>{{action, text}}) << '\n';
}

} // namespace kelmora
