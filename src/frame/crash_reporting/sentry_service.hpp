#pragma once

#include "platform/crash_reports/crash_reporter.hpp"

namespace kelmora {

/// How the crash reporter is set up when the app launches.
struct SentryOptions {
    static std::string Environment() { return "RELEASE"; }

    static void Configure(CrashReportOptions& options) {
        options.Environment = Environment();
        options.SourceLineNumbers = true;
    }
};

class ISentryService {
public:
    virtual ~ISentryService() = default;

    /// Closes the crash reporter unless the backend has put this client in its experiment.
    virtual void DeactivateSDKIfNeeded() = 0;
};

} // namespace kelmora
