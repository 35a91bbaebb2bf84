#include "server/http_request.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/rfc7230.hpp>

#include "server/server.h"

namespace qh::server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::string_view kFramingReason = "The request is not framed as HTTP/1.1 asks.";

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Splits before decoding, so that an encoded slash cannot add a step.
std::vector<std::string> stepsOf(std::string_view path) {
    std::vector<std::string> steps;
    for (auto rest = path; rest.size() > 1;) {
        rest.remove_prefix(1);
        const auto step = rest.substr(0, rest.find('/'));
        steps.push_back(decodePercents(step, false));
        rest.remove_prefix(step.size());
    }
    return steps;
}

/// The pairs of a query or of a form-encoded body; a pair with no name is left out.
void addPairs(std::string_view text, std::multimap<std::string, std::string>& fields) {
    while (!text.empty()) {
        const auto pair = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        const auto equals = pair.find('=');
        const auto name = pair.substr(0, equals);
        if (name.empty()) continue;
        const auto value = equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        fields.emplace(decodePercents(name, true), decodePercents(value, true));
    }
}

void keepFirst(std::string& into, std::string_view value) {
    if (into.empty()) into = value;
}

}  // namespace

std::string decodePercents(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const int high = c == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

RequestParser::RequestParser(std::string clientAddress) : clientAddress_(std::move(clientAddress)) {
    header_limit(static_cast<std::uint32_t>(kMaxHeaderBytes));
    body_limit(kMaxBodyBytes);
    eager(true);
}

size_t RequestParser::feed(std::string_view bytes) {
    if (refusal_ || is_done()) return 0;
    const bool hadHeader = is_header_done();
    beast::error_code error;
    fed_ = bytes;
    const size_t used = put(boost::asio::buffer(bytes.data(), bytes.size()), error);
    if (!hadHeader && is_header_done() && !refusal_) {
        // The parser takes a line that begins with a space or a tab for more of the field before it, as
        // older HTTP did; this server refuses such folded lines instead.
        const auto header = bytes.substr(0, bytes.find("\r\n\r\n"));
        if (isFolded(header)) refuseWith(Status::BadRequest, std::string(kFramingReason), error);
    }
    if (!error || error == http::error::need_more || refusal_) return used;
    if (error == http::error::header_limit)
        refusal_ = refuse(Status::HeadersTooLarge, "The request's headers are larger than 8 KiB.");
    else if (error == http::error::body_limit)
        refusal_ = refuse(Status::TooLarge, "The body is larger than 16 KiB.");
    else
        refusal_ = refuse(Status::BadRequest, std::string(kFramingReason));
    return used;
}

bool RequestParser::awaitsContinue() const {
    return expectsContinue_ && is_header_done() && !is_done() && !refusal_ && version_ == 11;
}

std::optional<Response> RequestParser::request(Request& into) {
    if (refusal_) return refusal_;
    if (!method_) return refuse(Status::MethodNotAllowed, "Only GET, POST and PUT are served.");
    const std::string_view target = target_;
    const auto question = target.find('?');
    into.method = *method_;
    into.path = stepsOf(target.substr(0, question));
    if (into.method == Method::Get && question != std::string_view::npos)
        addPairs(target.substr(question + 1), into.fields);
    constexpr std::string_view kScheme = "Bearer ";
    if (authorization_.starts_with(kScheme)) into.bearerToken = authorization_.substr(kScheme.size());
    into.key = std::move(key_);
    into.clientAddress = std::move(clientAddress_);
    into.origin = std::move(origin_);
    into.contentType = std::move(contentType_);
    if (!body_.empty()) {
        if (beast::iequals(into.contentType.substr(0, 19), "multipart/form-data"))
            return refuse(Status::BadRequest, "Multipart bodies are not read.");
        if (beast::iequals(into.contentType.substr(0, 33), "application/x-www-form-urlencoded"))
            addPairs(body_, into.fields);
    }
    into.body = std::move(body_);
    return std::nullopt;
}

void RequestParser::on_request_impl(http::verb method, std::string_view, std::string_view target, int version,
                                    beast::error_code& error) {
    version_ = version;
    if (version != 10 && version != 11)
        return refuseWith(Status::BadRequest, std::string(kFramingReason), error);
    // Only a path is asked of this server: no proxy's absolute form, and no "*".
    if (!target.starts_with('/')) return refuseWith(Status::BadRequest, std::string(kFramingReason), error);
    target_ = target;
    switch (method) {
        case http::verb::head:
            isHead_ = true;
            method_ = Method::Get;
            break;
        case http::verb::get: method_ = Method::Get; break;
        case http::verb::post: method_ = Method::Post; break;
        case http::verb::put: method_ = Method::Put; break;
        default: break;
    }
}

void RequestParser::on_field_impl(http::field name, std::string_view nameText, std::string_view value,
                                  beast::error_code& error) {
    if (++fields_ > kMaxFields)
        return refuseWith(Status::HeadersTooLarge, "The request has more than 100 header fields.", error);
    // A trailer comes after the body, where a proxy in front no longer looks: no field that this server reads
    // may come there, least of all the token or the key that a header lacked. Others are let be.
    if (is_header_done()) {
        const bool read = name == http::field::authorization || name == http::field::origin ||
                          name == http::field::content_type || name == http::field::host ||
                          name == http::field::content_length || name == http::field::transfer_encoding ||
                          name == http::field::connection || name == http::field::expect ||
                          beast::iequals(nameText, kKeyHeaderName);
        if (read)
            refuseWith(Status::BadRequest, "A trailer names no field that the request's header may.", error);
        return;
    }
    bool fine = true;
    switch (name) {
        case http::field::host: fine = ++hosts_ == 1; break;
        // The parser takes a list of equal lengths, or the same length named twice, as one; this server
        // takes one field of nothing but digits.
        case http::field::content_length:
            fine = ++lengths_ == 1 && !value.empty() &&
                   value.find_first_not_of("0123456789") == std::string_view::npos;
            break;
        // Chunks are the only coding read, and HTTP/1.0 has none.
        case http::field::transfer_encoding: fine = version_ == 11 && beast::iequals(value, "chunked"); break;
        case http::field::connection:
            for (const auto& token : http::token_list(value))
                close_ = close_ || beast::iequals(token, "close");
            break;
        case http::field::expect: expectsContinue_ = beast::iequals(value, "100-continue"); break;
        // Of a field named twice, the first counts.
        case http::field::authorization: keepFirst(authorization_, value); break;
        case http::field::origin: keepFirst(origin_, value); break;
        case http::field::content_type: keepFirst(contentType_, value); break;
        default:
            if (beast::iequals(nameText, kKeyHeaderName)) keepFirst(key_, value);
            break;
    }
    if (!fine) refuseWith(Status::BadRequest, std::string(kFramingReason), error);
}

void RequestParser::on_header_impl(beast::error_code& error) {
    // HTTP/1.1 names its host once; HTTP/1.0 may leave it out.
    if (hosts_ > 1 || (version_ == 11 && hosts_ == 0))
        refuseWith(Status::BadRequest, "A request names its Host once.", error);
}

bool RequestParser::isFolded(std::string_view lines) {
    return lines.find("\n ") != std::string_view::npos || lines.find("\n\t") != std::string_view::npos;
}

void RequestParser::on_chunk_header_impl(std::uint64_t size, std::string_view extensions,
                                         beast::error_code& error) {
    // The last chunk comes with the trailer whole, from the end of its own line to an empty one, and a
    // folded line there is refused as it is in the header.
    const auto* const lineEnd = extensions.data() + extensions.size();
    if (size != 0 || lineEnd < fed_.data() || lineEnd > fed_.data() + fed_.size()) return;
    const auto trailer = fed_.substr(static_cast<size_t>(lineEnd - fed_.data()));
    if (isFolded(trailer.substr(0, trailer.find("\r\n\r\n"))))
        refuseWith(Status::BadRequest, std::string(kFramingReason), error);
}

void RequestParser::refuseOverlong() {
    if (!refusal_) refusal_ = refuse(Status::HeadersTooLarge, "A line of the request is larger than 8 KiB.");
}

size_t RequestParser::on_body_impl(std::string_view body, beast::error_code& error) {
    if (body_.size() + body.size() > kMaxBodyBytes) {
        refuseWith(Status::TooLarge, "The body is larger than 16 KiB.", error);
        return 0;
    }
    body_.append(body);
    return body.size();
}

size_t RequestParser::on_chunk_body_impl(std::uint64_t, std::string_view body, beast::error_code& error) {
    return on_body_impl(body, error);
}

void RequestParser::refuseWith(Status status, std::string reason, beast::error_code& error) {
    if (!refusal_) refusal_ = refuse(status, std::move(reason));
    error = http::error::bad_value;
}

}  // namespace qh::server
