#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/messages.h"

namespace qh::server {

/// Reads one request with the HTTP library's strict parser, and holds only what the service uses. A request
/// whose framing is anything but HTTP/1.1's exact form is refused, since a proxy in front could frame it
/// otherwise and so take its body for a request of its own, or the other way round.
class RequestParser final : public boost::beast::http::basic_parser<true> {
public:
    static constexpr size_t kMaxHeaderBytes = 8 * 1024;
    static constexpr size_t kMaxFields = 100;
    static constexpr size_t kMaxBodyBytes = 16 * 1024;

    explicit RequestParser(std::string clientAddress);

    /// Parses what it can of `bytes` and returns how much it took. Once `refusal()` is set, nothing more is
    /// read: what follows on the connection is not a request.
    size_t feed(std::string_view bytes);

    /// Whether more bytes are needed to end the request, and none refuses it yet.
    bool needsMore() const { return !refusal_ && !is_done(); }
    /// Whether the client waits for "100 Continue" before it sends the body.
    bool awaitsContinue() const;
    const std::optional<Response>& refusal() const { return refusal_; }
    /// Whether the connection ends after the answer, as the client asks or an HTTP/1.0 client expects.
    bool closesConnection() const { return close_ || version_ != 11; }
    bool isHead() const { return isHead_; }
    /// Refuses the request whose line of a chunk, or whose trailer, fills all the room that a connection
    /// has for it.
    void refuseOverlong();

    /// The request as the service sees it, or the answer that refuses it.
    std::optional<Response> request(Request& into);

private:
    void on_request_impl(boost::beast::http::verb method, std::string_view methodName,
                         std::string_view target, int version, boost::beast::error_code& error) override;
    void on_response_impl(int, std::string_view, int, boost::beast::error_code&) override {}
    void on_field_impl(boost::beast::http::field name, std::string_view nameText, std::string_view value,
                       boost::beast::error_code& error) override;
    void on_header_impl(boost::beast::error_code& error) override;
    void on_body_init_impl(const boost::optional<std::uint64_t>&, boost::beast::error_code&) override {}
    size_t on_body_impl(std::string_view body, boost::beast::error_code& error) override;
    void on_chunk_header_impl(std::uint64_t size, std::string_view extensions,
                              boost::beast::error_code& error) override;
    size_t on_chunk_body_impl(std::uint64_t, std::string_view body, boost::beast::error_code& error) override;
    void on_finish_impl(boost::beast::error_code&) override {}

    /// Whether one of `lines` goes on from the line before it, as older HTTP let a field do.
    static bool isFolded(std::string_view lines);
    /// Sets the refusal, if none is set yet, and makes the parser stop.
    void refuseWith(Status status, std::string reason, boost::beast::error_code& error);

    std::string clientAddress_;
    std::optional<Method> method_;
    bool isHead_ = false;
    std::string target_;
    int version_ = 11;
    size_t fields_ = 0;
    int lengths_ = 0;
    /// What the parser reads now, which holds the whole of the trailer once it reads that.
    std::string_view fed_;
    int hosts_ = 0;
    bool close_ = false;
    bool expectsContinue_ = false;
    std::string authorization_;
    std::string key_;
    std::string origin_;
    std::string contentType_;
    std::string body_;
    std::optional<Response> refusal_;
};

/// Percent-decodes `text`; a form's `+` is a space. An escape that is not one stays as it is.
std::string decodePercents(std::string_view text, bool plusIsSpace);

}  // namespace qh::server
