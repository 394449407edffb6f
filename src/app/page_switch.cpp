#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {
namespace {

/// A click shows or hides one of the test scene's pages.
class PageSwitch final : public Component, public IPointerClickHandler {
    void OnPointerClick(const PointerEvent&) override { _page->SetActive(!_page->ActiveSelf()); }

    Ref<Node> _page;
    KELMORA_COMPONENT(PageSwitch, _page)
};

} // namespace
} // namespace kelmora
