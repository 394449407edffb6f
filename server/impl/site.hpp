#pragma once

#include "server/impl/database.hpp"
#include "server/impl/http.hpp"
#include "server/impl/quiz_bank.hpp"
#include "server/settings.hpp"

#include <mutex>

namespace kelmora::server {

/// Every route of the backend, with the checks in front of it. Safe from any thread: requests take turns.
class Site {
public:
    /// The settings have every default filled in, and outlive the site.
    explicit Site(const Settings& settings);

    Response Answer(const Request& request);

    std::vector<std::string> AnalyticsEvents();
    std::vector<std::string> ReportedQuizIds();

private:
    Response Dispatch(const Request& request);

    const Settings& _settings;
    std::mutex _mutex;
    Database _database;
    QuizBank _quizBank;
};

} // namespace kelmora::server
