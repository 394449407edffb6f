#pragma once

/// A service that implements one of these is called back by the registry.
namespace kelmora {

class IServiceAddedHandler {
public:
    virtual ~IServiceAddedHandler() = default;
    virtual void OnAdded() = 0;
};

/// Called by `Remove`, `Replace` and `RemoveLocalScope`; not by `ClearLocalScope` or `Clear`.
class IServiceRemovedHandler {
public:
    virtual ~IServiceRemovedHandler() = default;
    virtual void OnRemoved() = 0;
};

class ISceneBootstrappedHandler {
public:
    virtual ~ISceneBootstrappedHandler() = default;
    virtual void OnSceneBootstrapped() = 0;
};

class ISceneUnloadedHandler {
public:
    virtual ~ISceneUnloadedHandler() = default;
    virtual void OnSceneUnloaded() = 0;
};

/// Called while all services are still registered.
class IApplicationQuitHandler {
public:
    virtual ~IApplicationQuitHandler() = default;
    virtual void OnApplicationQuit() = 0;
};

class IApplicationFocusHandler {
public:
    virtual ~IApplicationFocusHandler() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

/// Called every frame.
class IServiceUpdatable {
public:
    virtual ~IServiceUpdatable() = default;
    virtual void OnUpdate() = 0;
};

} // namespace kelmora
