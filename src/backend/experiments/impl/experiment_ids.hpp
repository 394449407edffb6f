#pragma once

#include "frame/core/constants.hpp"

#include <vector>

/// The sets of experiments that the backend keeps for this app.
namespace kelmora::ExperimentIDs {

inline constexpr const char* PRODUCTION_SET = "5d0c8f3a-71b4-4e29-9c6d-2a8e41f7b053";
inline constexpr const char* DEVELOPMENT_SET = "b7e2194c-0a6f-4d83-8f15-c39d5e7a2648";

inline bool IsProd() {
    return Constants::Environment == ClientEnvironment::Production;
}

inline std::vector<std::string> ExperimentsToFetch() {
    return {IsProd() ? PRODUCTION_SET : DEVELOPMENT_SET};
}

} // namespace kelmora::ExperimentIDs
