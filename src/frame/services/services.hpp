#pragma once

#include "engine/core/ref.hpp"
#include "frame/services/service_handlers.hpp"

#include <optional>
#include <typeindex>

namespace kelmora {

enum class ServiceScope {
    /// Kept until the app quits.
    Global,
    /// Dropped with its scene's bootstrapper.
    Local,
};

/// What `Services::Get` gives. It keeps a shared service alive, so that a service may be replaced during its own call.
/// It tests false for a missing service, and throws `MissingObjectError` when that is used.
template <class T>
class ServiceRef {
public:
    ServiceRef() = default;
    ServiceRef(std::shared_ptr<T> service, Lifetime lifetime)
        : _service(std::move(service)), _lifetime(std::move(lifetime)) {}

    /// Null for a missing service. Holding it does not keep a service alive that is a component.
    std::shared_ptr<T> Shared() const { return _lifetime.HasEnded() ? nullptr : _service; }

    explicit operator bool() const { return _service && !_lifetime.HasEnded(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) {
            ThrowMissing(TypeName<T>());
        }
        return _service.get();
    }

private:
    std::shared_ptr<T> _service;
    Lifetime _lifetime;
};

/// One entry of the registry. Its handler interfaces are looked for once, here.
struct ServiceMeta {
    ServiceMeta() = default;

    template <class T>
    ServiceMeta(std::shared_ptr<T> service, Lifetime life, ServiceScope scope)
        : Service(service), Life(std::move(life)), Scope(scope) {
        if constexpr (std::is_polymorphic_v<T>) {
            const auto bind = [&]<class Handler>(Handler*& handler) {
                handler = dynamic_cast<Handler*>(service.get());
            };
            bind(OnAdd);
            bind(OnRemove);
            bind(OnSceneBootstrapped);
            bind(OnApplicationQuit);
            bind(OnSceneUnloaded);
            bind(OnUpdated);
            bind(OnApplicationFocus);
        }
    }

    std::shared_ptr<void> Service;
    /// Ends when a service that is a component is destroyed.
    Lifetime Life;
    ServiceScope Scope = ServiceScope::Global;
    IServiceAddedHandler* OnAdd = nullptr;
    IServiceRemovedHandler* OnRemove = nullptr;
    ISceneBootstrappedHandler* OnSceneBootstrapped = nullptr;
    IApplicationQuitHandler* OnApplicationQuit = nullptr;
    ISceneUnloadedHandler* OnSceneUnloaded = nullptr;
    IServiceUpdatable* OnUpdated = nullptr;
    IApplicationFocusHandler* OnApplicationFocus = nullptr;
};

class IServiceReplacementToken {
public:
    virtual ~IServiceReplacementToken() = default;

    /// Puts the replaced service back, at most once. When the type has left the registry meanwhile, with its scene, the
    /// replaced service is only forgotten.
    virtual void Undo() = 0;
    /// Forgets the replaced service.
    virtual void Revoke() = 0;
};

/// Where every module publishes its services and finds those of the others, keyed by the type named in the call. Ask at
/// each use instead of keeping the result, so that a replacement takes effect at once.
///
/// It empties itself when the engine ends. Safe from any thread; handlers run under the registry's re-entrant lock.
/// `Get` is one hashed look-up.
class Services {
public:
    /// Throws when the type is registered already.
    template <class T>
    static void Add(std::shared_ptr<std::type_identity_t<T>> service, ServiceScope scope = ServiceScope::Global) {
        AddEntry(typeid(T), ServiceMeta(std::move(service), {}, scope));
    }

    /// For a service that is a component, which its node goes on owning.
    template <class T, class Implementation>
    static void Add(const Ref<Implementation>& component, ServiceScope scope = ServiceScope::Global) {
        const std::shared_ptr<T> unowned(std::shared_ptr<void>(), component.Get());
        AddEntry(typeid(T), ServiceMeta(unowned, component.Life(), scope));
    }

    /// Logs a warning and gives an empty result when the type is not registered.
    template <class T>
    static ServiceRef<T> Get() {
        ServiceMeta entry = GetEntry(typeid(T));
        return {std::static_pointer_cast<T>(std::move(entry.Service)), std::move(entry.Life)};
    }

    /// Asks without the warning.
    template <class T>
    static bool Has() {
        return HasEntry(typeid(T));
    }

    /// Throws when the type is not registered.
    template <class T>
    static void Remove() {
        RemoveEntry(typeid(T));
    }

    /// The new service takes the old one's scope. Without an old one it is added as `Global`, with a warning, and there
    /// is no token.
    template <class T>
    static std::shared_ptr<IServiceReplacementToken> Replace(std::shared_ptr<std::type_identity_t<T>> serviceAdd) {
        if (!serviceAdd) {
            throw std::invalid_argument("serviceAdd");
        }
        const T& service = *serviceAdd;
        return ReplaceEntry(typeid(T), typeid(service), ServiceMeta(serviceAdd, {}, ServiceScope::Global));
    }

    /// Drops the `Local` services after telling them.
    static void RemoveLocalScope();
    /// Drops the `Local` services, or all, without telling them.
    static void ClearLocalScope();
    static void Clear();
    static int GlobalServiceCount();

    /// Broadcasts to the services that implement the matching handler.
    static void OnSceneBootstrapped();
    static void OnSceneUnloaded();
    static void OnApplicationQuit();
    static void OnApplicationFocus(bool hasFocus);
    static void OnUpdate();

private:
    friend class ServiceReplacementToken;

    static void AddEntry(const std::type_info& type, ServiceMeta entry);
    static ServiceMeta GetEntry(const std::type_info& type);
    static bool HasEntry(const std::type_info& type);
    static void RemoveEntry(const std::type_info& type);
    static std::shared_ptr<IServiceReplacementToken> ReplaceEntry(const std::type_info& type,
                                                                  const std::type_info& newType, ServiceMeta entry);
};

} // namespace kelmora
