#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kelmora {

struct CrashReportOptions {
    /// Tells apart the reports of different kinds of build.
    std::string Environment;
    /// Whether stack traces should name source lines, where the reporter takes any.
    bool SourceLineNumbers = false;
};

/// Reports unhandled errors from launch until it is closed.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// For the rest of this run.
    virtual void Close() = 0;
};

/// Notes each report in "crashes.jsonl" of that folder.
std::shared_ptr<ICrashReporter> StartLinuxCrashReporter(const std::filesystem::path& deviceFolder,
                                                        CrashReportOptions options);

} // namespace kelmora
