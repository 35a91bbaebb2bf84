#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qh::server {

enum class Method { Get, Post, Put };

enum class Status {
    Ok = 200,
    Stored = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    TooLarge = 413,
    UnsupportedType = 415,
    TooMany = 429,
    HeadersTooLarge = 431,
    Failed = 500,
};

struct Request {
    Method method = Method::Get;
    /// The decoded steps of the path. A final slash adds none.
    std::vector<std::string> path;
    /// The query of a GET, or the fields of a form-encoded body.
    std::multimap<std::string, std::string> fields;
    std::string bearerToken;
    /// The owner's key, if the request carries one.
    std::string key;
    /// The client's address, or its IPv6 network: for limits, and never kept.
    std::string clientAddress;
    /// The `Origin` and `Content-Type` headers as sent, empty when absent.
    std::string origin;
    std::string contentType;
    std::string body;

    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct Response {
    Status status = Status::Stored;
    std::string body;
    const char* contentType = "text/plain; charset=utf-8";
};

inline Response refuse(Status status, std::string reason) {
    return {status, std::move(reason) + "\n"};
}

}  // namespace qh::server
