#pragma once

#include <memory>

namespace kelmora {

/// How views, panels and widgets get their data. A context is shared, since both sides may change it.
template <class TContext>
class IContextDependant {
public:
    virtual ~IContextDependant() = default;

    virtual void SetContext(std::shared_ptr<TContext> context) = 0;
};

} // namespace kelmora
