/*
 * Collects layouts that have become dirty and rebuilds them in the layout phase, or at once on
 * request. A dirty node is traced up to the highest node whose layout it can affect, and that root
 * is queued once. A rebuild goes down from a node, horizontally first and then vertically, because
 * heights may depend on widths. Dirt that a rebuild causes in its own layout leads to another
 * pass, and dirt in a separate layout to another round.
 */
#include "engine/ui/layout/layout.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/layout/layout_element.hpp"

namespace kelmora {
namespace {

/// One size can depend on another that is set later, so a rebuild repeats while sizes change. Layouts that contradict
/// each other never settle.
constexpr int MAX_PASSES = 4;

template <class T, class Visit>
void ForEachEnabled(const Node& node, const Visit& visit) {
    for (const auto& component : node.OwnedComponents()) {
        if (T* match = component->Enabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            visit(*match);
        }
    }
}

// Disabled controllers don't count. With `mustPlaceChildren` false, one that merely sizes its own
// node is enough.
bool HasController(const Node& node, bool mustPlaceChildren) {
    bool found = false;
    ForEachEnabled<LayoutController>(
        node, [&](const LayoutController& controller) { found |= !mustPlaceChildren || controller.PlacesChildren(); });
    return found;
}

/// The highest node whose layout can be affected by this one.
Node& LayoutRoot(Node& node) {
    Node* parent = node.ParentOrNull();
    return parent && HasController(*parent, true) ? LayoutRoot(*parent) : node;
}

/// Sizes the node, places its children and goes on with them, as far as the groups reach.
void Arrange(const Node& node, Axis axis) {
    if (!node.RectOrNull()) {
        return;
    }
    // Controllers that size the node itself run first, so that those placing children see its new
    // size.
    for (const bool placesChildren : {false, true}) {
        ForEachEnabled<LayoutController>(node, [&](LayoutController& controller) {
            if (controller.PlacesChildren() == placesChildren) {
                controller.Arrange(axis);
            }
        });
    }
    // The controller and the child count are looked up again before each child, so the index stays
    // in range if arranging one changes them.
    for (int i = 0; HasController(node, true) && i < node.ChildCount(); ++i) {
        if (const Node& child = *node.OwnedChildren()[i]; child.ActiveSelf()) {
            Arrange(child, axis);
        }
    }
}

/// The layouts that wait for the end of the frame.
class LayoutQueue final : public Object {
public:
    LayoutQueue() {
        Engine::Current().Schedule(FramePhase::Layout, this, [this] { Flush(); });
    }

    void Add(Node& root) {
        // A change inside the layout being rebuilt asks for another pass instead of a place in the
        // queue.
        if (&root == _rebuilding) {
            _isUnsettled = true;
        } else if (root.ActiveInHierarchy() && std::ranges::find(_roots, &root, &Ref<Node>::Get) == _roots.end()) {
            _roots.emplace_back(&root);
        }
    }

    void Flush() {
        // A flush called from within a rebuild does nothing, and what is queued stays there.
        for (int round = 0; round < MAX_ROUNDS && !_roots.empty() && !_rebuilding; ++round) {
            // The queue is emptied first, so roots added during this round wait for the next, and
            // `Rebuild` can erase from `_roots` without touching the list being walked. A
            // reference whose node is gone is skipped.
            for (const Ref<Node>& root : std::exchange(_roots, {})) {
                if (root) {
                    Rebuild(*root);
                }
            }
        }
    }

    void Rebuild(Node& node) {
        // The root is remembered even when only a part below it is rebuilt, because changes in
        // that part are reported for the root. The previous value is put back afterwards, so
        // rebuilds can nest.
        const Node* outer = std::exchange(_rebuilding, &LayoutRoot(node));
        const bool isWhole = _rebuilding == &node;
        int pass = 0;
        do {
            _isUnsettled = false;
            Guarded([&] {
                Arrange(node, Axis::Horizontal);
                Arrange(node, Axis::Vertical);
            });
        } while (_isUnsettled && ++pass < MAX_PASSES);
        _rebuilding = outer;
        // A rebuilt root needs no further turn, even if it was still changing at the last pass. If
        // only a part was rebuilt and its first pass changed something, the rest of the layout is
        // out of step and the root is queued.
        if (isWhole) {
            std::erase(_roots, Ref<Node>(&node));
        } else if (pass > 0) {
            Add(LayoutRoot(node));
        }
    }

private:
    /// A rebuild can resize a separate layout further down, which then waits for the next round.
    static constexpr int MAX_ROUNDS = 8;

    std::vector<Ref<Node>> _roots;
    const Node* _rebuilding = nullptr;
    bool _isUnsettled = false;
};

// A rebuild stops at nodes whose children nobody places. This walks on past them and rebuilds each
// active child that has a controller but no parent placing it; the others were reached from above.
void RebuildSeparateLayoutsBelow(const Node& node) {
    const bool placesChildren = HasController(node, true);
    for (const Ref<Node>& child : node.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (!placesChildren && HasController(*child, false)) {
            Engine::System<LayoutQueue>().Rebuild(*child);
        }
        RebuildSeparateLayoutsBelow(*child);
    }
}

} // namespace

void LayoutController::SetDirty() const {
    if (Enabled()) {
        Layout::MarkDirty(GetNode());
    }
}

void Layout::RebuildNow(Node& node) {
    // The node goes first, since the layouts further down may depend on sizes set here.
    Engine::System<LayoutQueue>().Rebuild(node);
    RebuildSeparateLayoutsBelow(node);
}

void Layout::Flush() {
    Engine::System<LayoutQueue>().Flush();
}

void Layout::MarkDirty(Node& node) {
    // A root without an enabled controller has nothing to arrange, so the change is dropped.
    if (Node& root = LayoutRoot(node); HasController(root, false)) {
        Engine::System<LayoutQueue>().Add(root);
    }
}

SizeWish Layout::Measure(const Node& node, Axis axis) {
    SizeWish wish;
    const auto overrule = [&wish](const SizeWish& other) {
        wish = {other.Min ? other.Min : wish.Min, other.Preferred ? other.Preferred : wish.Preferred,
                other.Flexible ? other.Flexible : wish.Flexible};
    };
    // Each field is overruled separately: a source's minimum and preferred size of 50, with an
    // element that states only a preferred 80, give a minimum of 50 and a preferred 80.
    ForEachEnabled<ILayoutSource>(node, [&](const ILayoutSource& source) { overrule(source.Measure(axis)); });
    ForEachEnabled<LayoutElement>(node, [&](const LayoutElement& element) { overrule(element.Wish(axis)); });
    return wish;
}

float Layout::PreferredSize(const Node& node, Axis axis) {
    const SizeWish wish = Measure(node, axis);
    // The minimum wins over a smaller preference: 120 and 80 give 120.
    return std::max(wish.Min.value_or(0), wish.Preferred.value_or(node.GetRect().Size()[IndexOf(axis)]));
}

} // namespace kelmora
