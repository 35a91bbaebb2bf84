#include "platform/net/account_file.h"

#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace qh {
namespace {

using nlohmann::json;

/// A token goes into a header and a uid into addresses, so neither may need escaping.
std::optional<std::string> identifierIn(const json& object, const char* key) {
    constexpr size_t kMaxLength = 256;
    const auto* text = object.contains(key) ? object[key].get_ptr<const std::string*>() : nullptr;
    if (text == nullptr || text->empty() || text->size() > kMaxLength || percentEncode(*text) != *text)
        return std::nullopt;
    return *text;
}

}  // namespace

std::optional<Credentials> parseCredentials(std::string_view text) {
    const auto object = json::parse(text, nullptr, false);
    const auto uid = identifierIn(object, "uid");
    const auto token = identifierIn(object, "token");
    if (!uid || !token) return std::nullopt;
    return Credentials{*uid, *token};
}

AccountFile::AccountFile(const std::filesystem::path& dataFolder, std::string_view serverId)
    : path_(dataFolder / "accounts" / (percentEncode(serverId) + ".json")) {}

bool AccountFile::exists() const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path_, ignored));
}

std::optional<Credentials> AccountFile::load() const {
    if (!exists()) return std::nullopt;
    // A folder, a device or a file that cannot be opened is set aside as well: left in place, it would keep
    // each new account from being saved, and every start would make another.
    const auto text = readFile(path_);
    auto credentials = text ? parseCredentials(*text) : std::nullopt;
    if (!credentials) {
        log::warning("The saved account {} is damaged and was set aside", path_.string());
        setFileAside(path_);
    }
    return credentials;
}

void AccountFile::save(const Credentials& credentials) const {
    // Left in place, a file where the folder belongs would keep every account from being saved.
    if (const auto aside = setAsideUnlessFolder(path_.parent_path()))
        log::warning("{} was no folder and has been set aside as {}", path_.parent_path().string(),
                     aside->string());
    makePrivateFolder(path_.parent_path());
    if (!writeFileAtomically(path_, json{{"uid", credentials.uid}, {"token", credentials.token}}.dump()))
        log::error("Cannot save the account to {}", path_.string());
}

}  // namespace qh
