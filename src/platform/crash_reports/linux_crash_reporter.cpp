/*
 * Writes unhandled errors to a device record through the process-wide error listener. Creating the
 * reporter sets that listener, and closing or destroying it clears it, so the owner has to hold
 * the returned pointer for as long as errors should be noted.
 */
#include "engine/core/errors.hpp"
#include "platform/crash_reports/crash_reporter.hpp"
#include "platform/device_record.hpp"

namespace kelmora {

namespace {

struct CrashReport {
    std::string Environment;
    std::string Message;
    KELMORA_MEMBERS(CrashReport, Environment, Message)
};

class LinuxCrashReporter final : public ICrashReporter {
public:
    LinuxCrashReporter(DeviceRecord record, CrashReportOptions options) {
        // The listener owns the record and the options, and so does not refer back to the
        // reporter.
        UnhandledErrors::SetListener(
            [record = std::move(record), options = std::move(options)](const std::string& message) {
                record.Add("error", CrashReport{options.Environment, message});
            });
    }

    ~LinuxCrashReporter() override { Close(); }

    void Close() override { UnhandledErrors::SetListener({}); }
};

} // namespace

std::shared_ptr<ICrashReporter> StartLinuxCrashReporter(const std::filesystem::path& deviceFolder,
                                                        CrashReportOptions options) {
    return std::make_shared<LinuxCrashReporter>(DeviceRecord(deviceFolder / "crashes.jsonl"), std::move(options));
}

} // namespace kelmora
