#pragma once

#include "platform/attribution/attribution_sdk.hpp"
#include "platform/device_record.hpp"

namespace kelmora {

/// The Linux form: sends nothing, and notes what it is told in "attribution.jsonl", except for the developer key. In
/// the frame after its start it tells the listener that the install came from no campaign.
class RecordingAttributionSdk final : public IAttributionSdk {
public:
    explicit RecordingAttributionSdk(const std::filesystem::path& deviceFolder)
        : _record(deviceFolder / "attribution.jsonl") {}

    void SetIsDebug(bool isDebug) override { _isDebug = isDebug; }
    void Initialise(const std::string& devKey, const std::string& appId,
                    Ref<IConversionDataListener> listener) override;
    void Start() override;
    void SendEvent(const std::string& eventName, const Values& values) override;
    void Log(const std::string& tag, const std::string& text) override;
    Values CallbackTextToMap(const std::string& text) const override;
    void AnonymizeUser(bool isAnonymous) override;

private:
    DeviceRecord _record;
    Ref<IConversionDataListener> _listener;
    bool _isDebug = false;
    bool _hasDevKey = false;
};

} // namespace kelmora
