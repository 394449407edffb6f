#pragma once

#include <stdexcept>
#include <string>

namespace kelmora::server {

enum class Status {
    Ok = 200,
    NoContent = 204,
    NotModified = 304,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    InternalServerError = 500,
};

/// What the backend reads of a request. An absent header or query value is empty.
struct Request {
    std::string Method;
    /// Percent-decoded, without the query.
    std::string Path;
    std::string Body;
    std::string Authorization;
    std::string ClientMagic;
    /// The query value "ts".
    std::string Timestamp;
};

struct Response {
    server::Status Status = Status::NoContent;
    std::string ContentType;
    std::string Body;
    std::string SetCookie;

    static Response OfJson(std::string text, server::Status status = Status::Ok) {
        return {status, "application/json; charset=utf-8", std::move(text)};
    }
};

/// Thrown to end a request with a client error. The reason is sent to the client.
struct Refusal : std::runtime_error {
    Refusal(server::Status status, const std::string& reason) : std::runtime_error(reason), Status(status) {}

    server::Status Status;
};

} // namespace kelmora::server
