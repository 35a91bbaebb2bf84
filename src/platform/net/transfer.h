#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/net/http.h"
#include "platform/net/http_request.h"

namespace qh {

/// One request as libcurl carries it out. libcurl points into it, so it stays where it was made.
class Transfer {
public:
    /// `keyHeader`, if any, is a secret header line that goes with this request and no redirect of it.
    Transfer(const HttpRequest& request, const NetworkLimits& limits, const std::string& keyHeader = {});
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    HttpResponse finish(CURLcode result);

private:
    struct Release {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
        void operator()(curl_slist* headers) const { curl_slist_free_all(headers); }
    };

    static size_t receive(char* bytes, size_t size, size_t count, void* transfer);

    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }
    void setBody(const HttpRequest& request);
    void addHeader(const std::string& line);

    size_t maxBytes_;
    std::string received_;
    std::unique_ptr<curl_slist, Release> headers_;
    std::unique_ptr<CURL, Release> handle_;
};

bool isFileAddress(std::string_view url);
/// Only regular files are read: libcurl would also open a pipe, and wait on it past any timeout.
HttpResponse readFileAddress(const std::string& url, const NetworkLimits& limits);

}  // namespace qh
