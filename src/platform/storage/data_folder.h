#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// The app's private files. A name that would lead outside the folder names no file.
class DataFolder {
public:
    /// Makes the folder if need be. Throws if it cannot be written to.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// Atomic. A failure is logged.
    bool write(std::string_view name, std::string_view contents) const;
    /// Adds to the end of the file; not atomic, so its reader must tolerate a last part cut short.
    bool append(std::string_view name, std::string_view contents) const;
    void remove(std::string_view name) const;
    /// Keeps an unreadable file under another name, so that a fresh one does not overwrite it.
    void setAside(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace qh
