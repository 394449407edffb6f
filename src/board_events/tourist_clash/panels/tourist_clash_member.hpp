#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

namespace kelmora {

class Animator;
class Image;

struct TouristClashMemberContext {
    IxCoExplorerGroupMember CoExplorer;
};

/// A guest at one of the hotel's windows.
class TouristClashMember final : public Component, public IContextDependant<TouristClashMemberContext> {
public:
    void SetContext(std::shared_ptr<TouristClashMemberContext> context) override;
    const IxCoExplorerGroupMember& CoExplorer() const { return _coExplorer; }

    /// Acts once for each context, even after a reset.
    void PlayEliminatedAnimation();
    /// Puts an eliminated guest back at the window.
    void ResetAnimation();

private:
    Ref<Image> _avatar;
    Ref<Animator> _animator;
    IxCoExplorerGroupMember _coExplorer;
    bool _isEliminated = false;
    KELMORA_COMPONENT(TouristClashMember, _avatar, _animator)
};

} // namespace kelmora
