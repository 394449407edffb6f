/*
 * Reads fuzzed text as a saved list of cookies, fills a jar with them, then looks up one address
 * and writes the whole jar out again.
 */
#include "fuzz/fuzzing.hpp"
#include "platform/http/cookie_jar.hpp"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Try([text = Fuzzing::Begin(data, size)] {
        CookieJar jar;
        for (const Cookie& cookie : Json::Read<std::vector<Cookie>>(text)) {
            jar.Add(cookie);
        }
        jar.GetCookies("https://kelmora.example/api");
        Json::Write(jar.GetAllCookies());
    });
    return 0;
}
