#include "platform/http/impl/transfer.hpp"

#include "engine/core/enum_name.hpp"
#include "platform/http/cookie_jar.hpp"

namespace kelmora {
namespace {

constexpr int MAX_REDIRECTS = 8;
constexpr size_t STATUS_DIGITS = 3;

bool HoldsLineBreak(const HttpHeader& header) {
    return (header.Name + header.Value).find_first_of("\r\n") != std::string::npos;
}

/// As they go out, each as "Name: value" and a line break.
size_t HeaderBytes(const std::vector<HttpHeader>& headers) {
    constexpr size_t framing = std::string_view(": \r\n").size();
    size_t bytes = 0;
    for (const HttpHeader& header : headers) {
        bytes += header.Name.size() + header.Value.size() + framing;
    }
    return bytes;
}

bool IsRedirect(int status) {
    return status >= HttpStatus::MultipleChoices && status < HttpStatus::BadRequest;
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
    if (HeaderBytes(_request.Headers) > HttpLimits::MAX_HEADER_BYTES) {
        return Fail(fmt::format("The headers are longer than {} bytes.", HttpLimits::MAX_HEADER_BYTES));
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
    Set(CURLOPT_URL, _url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.ConnectTimeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Or ending a request would wait for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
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
    SetCookies();
}

// The jar reads the answer's cookies itself, so that the library's own handling of them stays off.
void Transfer::SetCookies() {
    const std::string cookies = _request.Cookies ? _request.Cookies->HeaderFor(_url) : "";
    Set(CURLOPT_COOKIE, cookies.empty() ? nullptr : cookies.c_str());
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
    // The library sends a request again by itself, on any connection, when a reused one ends before a byte of the
    // answer. The server may have read it and acted on it, so only the next step of a redirect is sent here; a GET goes
    // once more from `Finish`, on a connection of its own.
    if (std::exchange(transfer._isSent, true) && !std::exchange(transfer._isAnswered, false)) {
        transfer._refusal = CLOSED_UNANSWERED;
        return CURL_PREREQFUNC_ABORT;
    }
    transfer._isConnected = true;
    transfer._waitingSince = Clock::now();
    return CURL_PREREQFUNC_OK;
}

size_t Transfer::OnHeaderLine(char* bytes, size_t, size_t count, void* self) noexcept {
    try {
        return static_cast<Transfer*>(self)->TakeHeaderLine({bytes, count}) ? count : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool Transfer::TakeHeaderLine(std::string_view line) {
    _lastProgress = Clock::now();
    _isAnswered = true;
    if (line.starts_with("HTTP/")) {
        // Only the last answer counts, after the one that says to go on and after redirects.
        _response = FromStatusLine(line);
        _headerBytes = 0;
    }
    _headerBytes += line.size();
    if (_headerBytes > HttpLimits::MAX_HEADER_BYTES) {
        _refusal = fmt::format("The answer's headers are longer than {} bytes.", HttpLimits::MAX_HEADER_BYTES);
        return false;
    }
    if (const size_t colon = line.find(':'); colon != std::string_view::npos && !line.starts_with("HTTP/")) {
        _response.Headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
    } else if (Trim(line).empty()) {
        TakeCookies();
    }
    return true;
}

// Only once the headers have come whole and within bounds, so that an answer that is refused for them leaves none.
void Transfer::TakeCookies() {
    if (!_request.Cookies) {
        return;
    }
    for (const HttpHeader& header : _response.Headers) {
        if (EqualsIgnoringCase(header.Name, "Set-Cookie")) {
            _request.Cookies->Take(header.Value, _url);
        }
    }
}

size_t Transfer::OnBody(char* bytes, size_t, size_t count, void* self) noexcept {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer._response.Body.size() + count > transfer._request.MaxBodyBytes) {
        transfer._refusal = fmt::format("The answer is longer than {} bytes.", transfer._request.MaxBodyBytes);
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        transfer._response.Body.append(bytes, count);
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
    if (SendAgainOnANewConnection()) {
        return;
    }
    if (!_refusal.empty()) {
        return Fail(_refusal);
    }
    if (result != CURLE_OK) {
        return Fail(_errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result));
    }
    if (FollowRedirect()) {
        return;
    }
    if (_request.Progress) {
        *_request.Progress = 1;
    }
    Complete();
}

// A pooled connection that the server closed as the request left, which happens whenever its wait for the next request
// ends just then, is no sign of a fault. A GET changes nothing on the server, so it is sent once more; on a new
// connection, since the other pooled ones may have been closed too.
bool Transfer::SendAgainOnANewConnection() {
    if (_refusal != CLOSED_UNANSWERED || _request.Method != HttpMethod::GET || std::exchange(_isSentAgain, true)) {
        return false;
    }
    _refusal.clear();
    _isSent = false;
    _response = {};
    curl_multi_remove_handle(_multi, _handle.get());
    Set(CURLOPT_FRESH_CONNECT, 1L);
    if (const CURLMcode result = curl_multi_add_handle(_multi, _handle.get()); result != CURLM_OK) {
        _multi = nullptr;
        Fail(curl_multi_strerror(result));
    }
    return true;
}

// Only a GET goes on, since another method would go on as a GET, whose success would say that a lost body was
// accepted. And only to the same server, since the request carries the client's headers and the bearer token.
bool Transfer::FollowRedirect() {
    if (_request.Method != HttpMethod::GET || !IsRedirect(_response.Status) || _redirects == MAX_REDIRECTS) {
        return false;
    }
    char* target = nullptr;
    curl_easy_getinfo(_handle.get(), CURLINFO_REDIRECT_URL, &target);
    const auto from = Curl::Address::Parse(_url);
    const auto to = target ? Curl::Address::Parse(target) : std::nullopt;
    if (!from || !to || !from->IsSameOrigin(*to)) {
        return false;
    }
    ++_redirects;
    _url = target;
    _response = {};
    curl_multi_remove_handle(_multi, _handle.get());
    Set(CURLOPT_URL, _url.c_str());
    SetCookies();
    if (const CURLMcode result = curl_multi_add_handle(_multi, _handle.get()); result != CURLM_OK) {
        _multi = nullptr;
        Fail(curl_multi_strerror(result));
    }
    return true;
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
