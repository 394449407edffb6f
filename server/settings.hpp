#pragma once

#include "server/keys.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelmora::server {

/// How a local backend runs. Only the state folder must be given.
struct Settings {
    /// Holds the database and the key file; made when missing.
    std::filesystem::path StateFolder;
    /// What the asset build made for the backend (see docs/backend.md). Missing content gives empty lists.
    std::filesystem::path ContentFolder;
    /// 0 takes a free port.
    int Port = 0;
    /// Without them, those of `LoadOrCreateKeys(StateFolder)`.
    std::optional<server::Keys> Keys;

    /// UTC in Unix seconds; the system's time when empty. Called from the backend's threads.
    std::function<std::int64_t()> Clock;
    /// Makes new players, their co-explorers and the order of quizzes repeatable. It has no part in any secret.
    std::optional<std::uint64_t> Seed;
    /// Told why a request ended in status 500, from the backend's threads.
    std::function<void(const std::string&)> LogError;

    /// An app older than this dotted version is told to update.
    std::string RequiredVersion = "0.0.0";
    /// The source-code keys of the experiments that are on.
    std::vector<std::string> Experiments = {"sentryZeduruda"};
    /// How many of the newest analytics events are kept, and how many quiz results.
    int MaxKeptRecords = 20000;
};

} // namespace kelmora::server
