#include "platform/http/impl/transfer.hpp"

#include "engine/core/enum_name.hpp"
#include "platform/http/cookie_jar.hpp"

namespace kelmora {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr size_t STATUS_DIGITS = 3;

bool HoldsLineBreak(const HttpHeader& header) {
    return (header.Name + header.Value).find_first_of("\r\n") != std::string::npos;
}

/// From "HTTP/1.1 404 Not Found".
HttpResponse FromStatusLine(std::string_view line) {
    const std::string_view rest = Trim(line.substr(std::min(line.find(' '), line.size())));
    const std::string_view digits = rest.substr(0, STATUS_DIGITS);
    return {.Status = ParseNumber<int>(digits).value_or(0),
            .ReasonPhrase = std::string(Trim(rest.substr(digits.size())))};
}

} // namespace

Transfer& Transfer::Of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<Transfer*>(self);
}

void Transfer::Begin(CURLM* multi, const HttpTransportSettings& settings) {
    const auto address = Curl::Address::Parse(_request.Url);
    if (!address) {
        return Fail("The address is not valid.");
    }
    if (std::ranges::any_of(_request.Headers, HoldsLineBreak)) {
        return Fail("A header holds a line break.");
    }
    if (_request.Cancellation.stop_requested()) {
        return Fail(CANCELLED);
    }
    _handle.reset(curl_easy_init());
    SetConnectionOptions(*address, settings);
    SetMessage();
    SetCallbacks();
    if (const CURLMcode result = curl_multi_add_handle(multi, _handle.get()); result != CURLM_OK) {
        return Fail(curl_multi_strerror(result));
    }
    _multi = multi;
    _onCancelled.emplace(_request.Cancellation, [multi] { curl_multi_wakeup(multi); });
}

void Transfer::SetConnectionOptions(const Curl::Address& address, const HttpTransportSettings& settings) {
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.ConnectTimeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Or ending a request would wait for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // Any other method would go on as a GET, whose success would say that a lost body was accepted.
    Set(CURLOPT_FOLLOWLOCATION, long{_request.Method == HttpMethod::GET});
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, address.IsSecure ? "https" : "http,https");
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (address.IsLoopback()) {
        Set(CURLOPT_PROXY, "");
    }
    if (!settings.TrustedCertificates.empty()) {
        Set(CURLOPT_CAINFO, settings.TrustedCertificates.c_str());
    }
}

void Transfer::SetMessage() {
    for (const HttpHeader& header : _request.Headers) {
        AddHeaderLine(fmt::format("{}: {}", header.Name, header.Value));
    }
    if (_request.Method != HttpMethod::GET) {
        Set(CURLOPT_CUSTOMREQUEST, EnumName(_request.Method).c_str());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        Set(CURLOPT_POSTFIELDS, _request.Body.c_str());
        // A line without a value takes away a header that the library would add by itself.
        AddHeaderLine("Content-Type:");
        AddHeaderLine("Expect:");
    }
    Set(CURLOPT_HTTPHEADER, _headerLines.get());
    if (_request.Cookies) {
        _request.Cookies->AttachTo(_handle.get());
        // Naming no file switches the handling of cookies on.
        Set(CURLOPT_COOKIEFILE, "");
    }
}

void Transfer::AddHeaderLine(const std::string& line) {
    _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
}

void Transfer::SetCallbacks() {
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_ERRORBUFFER, _errorText.data());
    Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
}

int Transfer::OnConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(self);
    // The library sends a request again by itself, on another connection, when a reused one ends before a byte of the
    // answer. The server may have read it and acted on it, so only the next step of a redirect is sent.
    if (std::exchange(transfer._isSent, true) && !std::exchange(transfer._isAnswered, false)) {
        transfer._refusal = "The connection closed before an answer came.";
        return CURL_PREREQFUNC_ABORT;
    }
    transfer._isConnected = true;
    transfer._waitingSince = Clock::now();
    return CURL_PREREQFUNC_OK;
}

size_t Transfer::OnHeaderLine(char* bytes, size_t, size_t count, void* self) noexcept {
    static_cast<Transfer*>(self)->TakeHeaderLine({bytes, count});
    return count;
}

void Transfer::TakeHeaderLine(std::string_view line) {
    _lastProgress = Clock::now();
    _isAnswered = true;
    if (line.starts_with("HTTP/")) {
        // Only the last answer of a chain of redirects counts.
        _response = FromStatusLine(line);
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        _response.Headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    }
}

size_t Transfer::OnBody(char* bytes, size_t, size_t count, void* self) noexcept {
    try {
        static_cast<Transfer*>(self)->_response.Body.append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

int Transfer::OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (std::exchange(transfer._bytesMoved, received + sent) != received + sent) {
        transfer._lastProgress = Clock::now();
    }
    if (transfer._request.Progress && expected > 0) {
        *transfer._request.Progress = static_cast<float>(received) / static_cast<float>(expected);
    }
    return 0;
}

void Transfer::FailIfHopeless(Clock::duration stallTimeout, Clock::time_point lastProgressOfAny) {
    if (_hasEnded) {
        return;
    }
    const Clock::time_point quietSince = std::max(_waitingSince, _isConnected ? _lastProgress : lastProgressOfAny);
    if (_request.Cancellation.stop_requested()) {
        Fail(CANCELLED);
    } else if (Clock::now() - quietSince >= stallTimeout) {
        Fail("The request timed out.");
    }
}

void Transfer::Finish(CURLcode result) {
    if (!_refusal.empty()) {
        return Fail(_refusal);
    }
    if (result != CURLE_OK) {
        return Fail(_errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result));
    }
    if (_request.Progress) {
        *_request.Progress = 1;
    }
    Complete();
}

void Transfer::Fail(const std::string& reason) {
    _response.Failure.emplace(reason);
    _response.Body.clear();
    Complete();
}

void Transfer::Complete() {
    if (std::exchange(_hasEnded, true)) {
        return;
    }
    if (_multi) {
        curl_multi_remove_handle(_multi, _handle.get());
    }
    _completion(std::move(_response));
}

} // namespace kelmora
