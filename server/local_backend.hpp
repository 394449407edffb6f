#pragma once

#include "server/settings.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kelmora::server {

/// The game's backend on the loopback interface. It answers, on threads of its own, from its construction until its
/// destruction; either takes a few milliseconds, also with connections open.
class LocalBackend {
public:
    /// Throws std::runtime_error when the port is taken or the state folder can't be used.
    explicit LocalBackend(Settings settings);
    ~LocalBackend();

    int Port() const;
    /// "http://127.0.0.1:<port>"
    std::string SiteRoot() const;
    /// What a client needs to be let in.
    const server::Keys& Keys() const;

    /// The uploaded analytics events that are still kept, each as JSON text, oldest first.
    std::vector<std::string> AnalyticsEvents() const;
    /// The quiz ids of the reported results that are still kept, oldest first.
    std::vector<std::string> ReportedQuizIds() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

} // namespace kelmora::server
