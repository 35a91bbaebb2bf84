/*
 * Builds requests to arbitrary addresses and hands them to the transport, with continuations
 * wrapped for the main thread. No bearer token is set on them.
 */
#include "platform/net/http.h"

#include "platform/base/strings.h"
#include "platform/net/transport.h"

namespace qh {

void Http::get(std::string url, Continuation then) {
    transport_.send({.url = std::move(url)}, transport_.onMainThread(std::move(then)));
}

void Http::postForm(std::string url, const FormFields& fields, Continuation then) {
    std::string body;
    // The '&' goes before each pair but the first, so a=1 and b=2 give "a=1&b=2".
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    transport_.send({.method = HttpMethod::Post,
                     .url = std::move(url),
                     .contentType = "application/x-www-form-urlencoded",
                     .body = std::move(body),
                     .finishBeforeExit = true},
                    transport_.onMainThread(std::move(then)));
}

}  // namespace qh
