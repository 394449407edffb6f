#pragma once

#include "platform/desktop/desktop.hpp"
#include "platform/device_record.hpp"

namespace kelmora {

/// For a game without a window: a clipboard of its own, and no browser. What is copied or opened becomes a line of
/// "desktop.jsonl" in the given folder.
class HeadlessDesktop final : public IDesktop {
public:
    explicit HeadlessDesktop(const std::filesystem::path& recordFolder) : _record(recordFolder / "desktop.jsonl") {}

    std::string ClipboardText() const override { return _clipboard; }
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override { _record.Add("OpenUrl", url); }

private:
    DeviceRecord _record;
    std::string _clipboard;
};

} // namespace kelmora
