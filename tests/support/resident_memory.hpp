#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace kelmora {

namespace detail {

inline int64_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stoll(line.substr(field.size())) * 1024;
        }
    }
    return 0;
}

} // namespace detail

/// What the process holds in memory now, in bytes.
inline int64_t ResidentBytes() {
    return detail::StatusBytes("VmRSS:");
}

/// The most that the process has held in memory since `ForgetPeakResident`, in bytes.
inline int64_t PeakResidentBytes() {
    return detail::StatusBytes("VmHWM:");
}

/// Starts the peak anew from what is held now.
inline void ForgetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace kelmora
