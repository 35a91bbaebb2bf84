/*
 * Carries out one request as a libcurl transfer, and reads file addresses from disk without
 * libcurl. The constructor sets up the handle, `receive` collects the body as it arrives, and
 * `finish` turns curl's result into an `HttpResponse`. The transfer has to run between the first
 * and the last, and `finish` moves the body out, so it serves once. Both ways keep to the same
 * size limit.
 */
#include "platform/net/transfer.h"

#include <fmt/core.h>

#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr auto kWebSchemes = "http,https";
constexpr long kMaxRedirects = 5;
constexpr auto kTooLarge = "The download is too large";

// The colon after the host keeps out longer host names that begin the same way; it also means that
// an address without a port does not count.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

std::string percentDecode(const std::string& text) {
    int length = 0;
    const std::unique_ptr<char, decltype(&curl_free)> decoded(
        curl_easy_unescape(nullptr, text.c_str(), 0, &length), curl_free);
    // The length is passed on because a decoded %00 would otherwise end the text early.
    return {decoded.get(), static_cast<size_t>(length)};
}

}  // namespace

Transfer::Transfer(const HttpRequest& request, const NetworkLimits& limits, const std::string& keyHeader)
    : maxBytes_(limits.maxDownloadBytes), handle_(curl_easy_init()) {
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_USERAGENT, "Quillharbor");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A name lookup that hangs must not hold up a timeout or the exit.
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    // A proxy from the environment could not reach the embedded server.
    if (isLoopback(request.url)) set(CURLOPT_PROXY, "");

    if (request.method == HttpMethod::Get) {
        // A redirect could carry the key elsewhere, and the server that needs one never redirects.
        set(CURLOPT_FOLLOWLOCATION, keyHeader.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
    } else {
        setBody(request);
    }
    if (!request.bearerToken.empty()) addHeader("Authorization: Bearer " + request.bearerToken);
    if (!keyHeader.empty()) addHeader(keyHeader);
    set(CURLOPT_HTTPHEADER, headers_.get());
}

HttpResponse Transfer::finish(CURLcode result) {
    // This is how curl reports that `receive` stopped the transfer at the size limit.
    if (result == CURLE_WRITE_ERROR) return {.error = kTooLarge, .tooLarge = true};
    if (result != CURLE_OK)
        return {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};

    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_TYPE, &contentType);
    // Whole division leaves 2 for 200 to 299, so 204 succeeds and 304 fails. A failure keeps its
    // status and body too.
    return {.error = status / 100 == 2 ? "" : fmt::format("The server answered {}", status),
            .status = static_cast<int>(status),
            .contentType = contentType != nullptr ? contentType : "",
            .body = std::move(received_)};
}

// Curl calls this as a plain function and hands back the pointer set as CURLOPT_WRITEDATA, so the
// object must stay at its address while the transfer runs.
size_t Transfer::receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const size_t length = size * count;
    // A body of exactly the limit passes. With a limit of 10 and 8 bytes held, 2 more are taken,
    // while 3 stop the transfer.
    if (self.received_.size() + length > self.maxBytes_) return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, length);
    return length;
}

// The size must be set before CURLOPT_COPYPOSTFIELDS, which copies at once and would otherwise
// stop at the first zero byte. Thanks to the copy, the request need not outlive the constructor. A
// PUT is a post with another method name.
void Transfer::setBody(const HttpRequest& request) {
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (request.method == HttpMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    addHeader("Content-Type: " + request.contentType);
}

void Transfer::addHeader(const std::string& line) {
    // The list is released first because the append returns the same head again, and `reset` would
    // otherwise free the list it is given.
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

bool isFileAddress(std::string_view url) {
    return equalsIgnoringCase(url.substr(0, kFileScheme.size()), kFileScheme);
}

HttpResponse readFileAddress(const std::string& url, const NetworkLimits& limits) {
    const std::filesystem::path path = percentDecode(url.substr(kFileScheme.size()));
    std::error_code error;
    // Checked before reading, so that a huge file is never loaded. If the size cannot be told, the
    // read below decides.
    if (const auto size = file_size(path, error); !error && size > limits.maxDownloadBytes)
        return {.error = kTooLarge, .tooLarge = true};
    auto contents = readFile(path);
    if (!contents) return {.error = "Cannot read " + path.string()};
    // A file has no status of its own; 200 makes it look like a web answer that succeeded.
    return {.status = 200, .body = *std::move(contents)};
}

}  // namespace qh
