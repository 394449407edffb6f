/*
 * Finds the link under the released pointer and opens its page below a shared base address.
 */
#include "ui/controls/link.hpp"

#include "engine/text/text.hpp"
#include "frame/core/constants.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/platform.hpp"

namespace kelmora {

void Link::OnPointerUp(const PointerEvent& event) {
    const std::optional<std::string> id = GetNode().Get<Text>()->LinkAt(event.Position);
    // An empty optional equals no string, so a release beside the links falls through both tests.
    if (id == "terms") {
        Platform::Get<IDesktop>()->OpenUrl(Constants::VantoroBaseUrl() + "/terms");
    } else if (id == "privacy") {
        Platform::Get<IDesktop>()->OpenUrl(Constants::VantoroBaseUrl() + "/privacy");
    }
}

} // namespace kelmora
