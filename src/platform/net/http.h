#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qh {

class Transport;

struct HttpResponse {
    /// Empty on success. A status outside 200 to 299 is a failure too.
    std::string error;
    /// 0 if no answer came.
    int status = 0;
    std::string contentType;
    std::string body;
    bool timedOut = false;
    /// It was cut off at the size limit.
    bool tooLarge = false;

    bool ok() const { return error.empty(); }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Requests to any address. They run side by side, so they may finish in any order.
class Http {
public:
    using Continuation = std::function<void(const HttpResponse&)>;

    explicit Http(Transport& transport) : transport_(transport) {}

    /// Takes http, https and file addresses. Redirects are followed, but never to a file.
    void get(std::string url, Continuation then);
    void postForm(std::string url, const FormFields& fields, Continuation then = {});

private:
    Transport& transport_;
};

}  // namespace qh
