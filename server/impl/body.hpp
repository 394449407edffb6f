#pragma once

#include "server/impl/http.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace kelmora::server {

using Json = nlohmann::ordered_json;

// Reading request bodies. Whatever has the wrong shape is refused with status 400. Clients leave out members that
// hold their default, so an absent or null member reads as 0, false or empty.

[[noreturn]] void RefuseBody(const std::string& reason);

Json ParseObject(const Request& request);
Json ParseArrayOfObjects(const Request& request);

int ReadInt(const Json& object, const char* key, int absent = 0);
bool ReadBool(const Json& object, const char* key);
std::string ReadText(const Json& object, const char* key);
/// Also refuses an empty text.
std::string RequireText(const Json& object, const char* key);
Json ReadObject(const Json& object, const char* key);
Json ReadObjects(const Json& object, const char* key);
std::vector<int> ReadInts(const Json& object, const char* key);
std::vector<std::string> ReadTexts(const Json& object, const char* key);

Response Reply(const Json& body, Status status = Status::Ok);

} // namespace kelmora::server
