#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

struct Credentials {
    std::string uid;
    std::string token;
};

/// Reads {"uid":…,"token":…}, the form in which the server sends them and the device keeps them.
std::optional<Credentials> parseCredentials(std::string_view text);

/// The owner-only file that holds this device's account on one server.
class AccountFile {
public:
    AccountFile(const std::filesystem::path& dataFolder, std::string_view serverId);

    /// Whether there is anything at its path, readable or not.
    bool exists() const;
    std::optional<Credentials> load() const;
    void save(const Credentials& credentials) const;

private:
    std::filesystem::path path_;
};

}  // namespace qh
