#pragma once

#include "platform/desktop/desktop.hpp"

#include <filesystem>

namespace kelmora {

/// For a game without a window: a clipboard of its own, and no browser. What is copied or opened becomes a line of
/// "desktop.jsonl" in the given folder.
class HeadlessDesktop final : public IDesktop {
public:
    explicit HeadlessDesktop(const std::filesystem::path& recordFolder) : _record(recordFolder / "desktop.jsonl") {}

    std::string ClipboardText() const override { return _clipboard; }
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override { Record("open", url); }

private:
    void Record(const std::string& action, const std::string& text) const;

    std::filesystem::path _record;
    std::string _clipboard;
};

} // namespace kelmora
