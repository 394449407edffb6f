/*
 * Holds the process-wide map from a type to its service and calls the services' handlers. Every
 * access takes one recursive lock, which stays held while handlers run: they may call the registry
 * again from the same thread, while other threads wait. Replacing is a removal followed by an
 * addition, and undoing it is another replacement. Handlers are called from copies of the entries,
 * since they may change the map.
 */
#include "frame/services/services.hpp"

#include "engine/core/engine.hpp"
#include "engine/tasks/main_thread.hpp"
#include "frame/logging/logger.hpp"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace kelmora {
namespace {

using Entries = std::unordered_map<std::type_index, ServiceMeta>;

std::recursive_mutex registryLock;
Entries entries;

/// Empties the registry at the end of a run: after the components, which use services as they go, and before the
/// engine.
class RegistryCleaner final : public Object {
public:
    RegistryCleaner() { Engine::Current().ScenesEnded.Add(this, Services::Clear); }
    ~RegistryCleaner() override { Services::Clear(); }
};

/// Takes entries out under the lock, so that the caller can let them die outside it: a service's destructor may wait
/// for a thread that is asking the registry for something.
template <class Predicate>
std::vector<ServiceMeta> TakeEntries(Predicate isTaken) {
    const std::scoped_lock lock(registryLock);
    std::vector<ServiceMeta> taken;
    for (const auto& [type, entry] : entries) {
        if (isTaken(entry)) {
            taken.push_back(entry);
        }
    }
    // The predicate runs twice for an entry and has to answer the same both times; the copies in
    // `taken` keep the services alive through this erasure.
    std::erase_if(entries, [&](const auto& item) { return isTaken(item.second); });
    return taken;
}

// `slot` picks the handler field to look at, which is null in a service without that handler. The
// listeners are collected first, in no fixed order: a service added by a handler waits for the
// next broadcast, and a shared one removed by a handler may still be called in this one. An
// exception from a handler skips the remaining listeners.
template <class Handler, class... Args>
void Broadcast(Handler* ServiceMeta::* slot, void (Handler::*method)(Args...), Args... args) {
    const std::scoped_lock lock(registryLock);
    std::vector<ServiceMeta> listeners;
    for (const auto& [type, entry] : entries) {
        if (entry.*slot) {
            listeners.push_back(entry);
        }
    }
    for (const ServiceMeta& listener : listeners) {
        // An earlier handler may have destroyed this component, and its pointer would then dangle.
        if (!listener.Life.HasEnded()) {
            (listener.*slot->*method)(args...);
        }
    }
}

} // namespace

class ServiceReplacementToken final : public IServiceReplacementToken {
public:
    ServiceReplacementToken(const std::type_info& type, ServiceMeta replaced)
        : _type(type), _replacedService(std::move(replaced)) {}

    void Undo() override {
        const std::scoped_lock lock(registryLock);
        // The handlers that the swap calls may drop this token.
        const std::type_info& type = _type;
        // Emptied before the swap, so that an undo made by one of those handlers, or a later
        // second one, does nothing.
        const auto replaced = std::exchange(_replacedService, std::nullopt);
        if (replaced && Services::HasEntry(type)) {
            // Replaces whatever is registered now: with A replaced by B and B by C, undoing the
            // first token puts A in the place of C.
            Services::ReplaceEntry(type, type, *replaced);
        }
    }

    void Revoke() override { _replacedService.reset(); }

private:
    const std::type_info& _type;
    std::optional<ServiceMeta> _replacedService;
};

void Services::AddEntry(const std::type_info& type, ServiceMeta entry) {
    if (Engine::Exists() && MainThread::IsCurrent()) {
        Engine::System<RegistryCleaner>();
    }
    const std::scoped_lock lock(registryLock);
    if (!entries.try_emplace(type, entry).second) {
        throw std::logic_error(
            fmt::format("An entry with the type {} already exists in the dictionary.", FullTypeName(type)));
    }
    // The entry is in the map already, so the handler can look up its own service; if it throws,
    // the service stays registered.
    if (entry.OnAdd) {
        entry.OnAdd->OnAdded();
    }
}

ServiceMeta Services::GetEntry(const std::type_info& type) {
    const std::scoped_lock lock(registryLock);
    const auto found = entries.find(type);
    if (found == entries.end()) {
        Logger().Warning("Service {} is not yet registered.", FullTypeName(type));
        return {};
    }
    return found->second;
}

bool Services::HasEntry(const std::type_info& type) {
    const std::scoped_lock lock(registryLock);
    return entries.contains(type);
}

void Services::RemoveEntry(const std::type_info& type) {
    // Declared before the lock, so that this share in the service is let go only after the lock
    // object has been released.
    ServiceMeta entry;
    const std::scoped_lock lock(registryLock);
    if (!entries.contains(type)) {
        throw std::out_of_range(fmt::format("{} not found", FullTypeName(type)));
    }
    entry = entries.at(type);
    if (entry.OnRemove && !entry.Life.HasEnded()) {
        entry.OnRemove->OnRemoved();
    }
    entries.erase(type);
}

std::shared_ptr<IServiceReplacementToken> Services::ReplaceEntry(const std::type_info& type,
                                                                 const std::type_info& newType, ServiceMeta entry) {
    const std::scoped_lock lock(registryLock);
    if (!entries.contains(type)) {
        Logger().Warning("Service {} to be replaced with {} is not yet registered. Adding service instead...",
                         FullTypeName(type), FullTypeName(newType));
        AddEntry(type, std::move(entry));
        return nullptr;
    }
    const ServiceMeta replaced = entries.at(type);
    RemoveEntry(type);
    // An entry from `Replace` arrives as `Global`; in the place of a `Local` one it becomes
    // `Local` and is dropped along with that scope.
    entry.Scope = replaced.Scope;
    AddEntry(type, std::move(entry));
    return std::make_shared<ServiceReplacementToken>(type, replaced);
}

void Services::RemoveLocalScope() {
    const std::scoped_lock lock(registryLock);
    // Walks a copy, because handlers may change the map and the loop erases from it.
    for (const auto& [type, entry] : Entries(entries)) {
        if (entry.Scope == ServiceScope::Local) {
            if (entry.OnRemove && !entry.Life.HasEnded()) {
                entry.OnRemove->OnRemoved();
            }
            entries.erase(type);
        }
    }
}

void Services::ClearLocalScope() {
    // The discarded result dies at the end of this statement, after `TakeEntries` has released its
    // lock.
    TakeEntries([](const ServiceMeta& entry) { return entry.Scope == ServiceScope::Local; });
}

void Services::Clear() {
    TakeEntries([](const ServiceMeta&) { return true; });
}

int Services::GlobalServiceCount() {
    const std::scoped_lock lock(registryLock);
    const auto isGlobal = [](const auto& item) { return item.second.Scope == ServiceScope::Global; };
    return static_cast<int>(std::ranges::count_if(entries, isGlobal));
}

void Services::OnSceneBootstrapped() {
    Broadcast(&ServiceMeta::OnSceneBootstrapped, &ISceneBootstrappedHandler::OnSceneBootstrapped);
}

void Services::OnSceneUnloaded() {
    Broadcast(&ServiceMeta::OnSceneUnloaded, &ISceneUnloadedHandler::OnSceneUnloaded);
}

void Services::OnApplicationQuit() {
    Broadcast(&ServiceMeta::OnApplicationQuit, &IApplicationQuitHandler::OnApplicationQuit);
}

void Services::OnApplicationFocus(bool hasFocus) {
    Broadcast(&ServiceMeta::OnApplicationFocus, &IApplicationFocusHandler::OnApplicationFocus, hasFocus);
}

void Services::OnUpdate() {
    Broadcast(&ServiceMeta::OnUpdated, &IServiceUpdatable::OnUpdate);
}

} // namespace kelmora
