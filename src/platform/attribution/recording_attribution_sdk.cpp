/*
 * Plays the part of an attribution service by recording calls and answering the listener itself.
 * `Initialise` keeps the listener and whether a key was given, and `Start` picks its answer from
 * these two, so it has to come later. The debug flag is noted by `Initialise` and consulted by
 * `Log`, so it should be set before either.
 */
#include "platform/attribution/recording_attribution_sdk.hpp"

#include "engine/tasks/main_thread.hpp"

namespace kelmora {
namespace {

constexpr const char* CONVERSION_DATA = R"({"source":"organic"})";

struct Setup {
    std::string AppId;
    bool IsDebug = false;
    bool HasListener = false;
    KELMORA_MEMBERS(Setup, AppId, IsDebug, HasListener)
};

struct SentEvent {
    std::string Name;
    IAttributionSdk::Values Values;
    KELMORA_MEMBERS(SentEvent, Name, Values)
};

} // namespace

void RecordingAttributionSdk::Initialise(const std::string& devKey, const std::string& appId,
                                         Ref<IConversionDataListener> listener) {
    _hasDevKey = !devKey.empty();
    _listener = std::move(listener);
    _record.Add("Initialise", Setup{appId, _isDebug, static_cast<bool>(_listener)});
}

void RecordingAttributionSdk::Start() {
    _record.Add("Start");
    // The lambda takes its own copies, so an `Initialise` made after this call does not change the
    // answer already on its way. With an empty listener it does nothing.
    MainThread::Post([listener = _listener, hasDevKey = _hasDevKey] {
        if (listener && hasDevKey) {
            listener->OnConversionDataSuccess(CONVERSION_DATA);
        } else if (listener) {
            listener->OnConversionDataFail("There is no developer key.");
        }
    });
}

void RecordingAttributionSdk::SendEvent(const std::string& eventName, const Values& values) {
    _record.Add("SendEvent", SentEvent{eventName, values});
}

void RecordingAttributionSdk::Log(const std::string& tag, const std::string& text) {
    if (_isDebug) {
        _record.Add("Log", Values{{"Tag", tag}, {"Text", text}});
    }
}

IAttributionSdk::Values RecordingAttributionSdk::CallbackTextToMap(const std::string& text) const {
    try {
        const JsonValue json = JsonValue::Parse(text);
        Values values;
        for (const auto& [key, value] : json.Entries()) {
            // Text comes through without quotes, anything else as its JSON text: `{"a":"x","b":2}`
            // gives `x` for `a` and `2` for `b`.
            values[std::string(key)] = value.GetKind() == JsonValue::Kind::Text ? value.AsText() : value.Dump();
        }
        return values;
    } catch (const JsonError&) {
        return {};
    }
}

void RecordingAttributionSdk::AnonymizeUser(bool isAnonymous) {
    _record.Add("AnonymizeUser", isAnonymous);
}

} // namespace kelmora
