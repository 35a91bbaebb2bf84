#pragma once

#include <filesystem>

// The data folder and the files in it are its owner's alone: what is there of another user's, or leads
// there through a link, is refused with std::runtime_error, having changed nothing through it.
namespace qh::server {

/// Makes the folder, and any of its parents that are missing, open to the owner only, and closes an
/// existing one to everyone else. Throws std::runtime_error if it cannot.
void makePrivateFolder(const std::filesystem::path& folder);

/// Makes the file, empty, if it is missing, and leaves it open to the owner only. SQLite gives a
/// database's journals the database's own mode, so they are born private too.
void makePrivateFile(const std::filesystem::path& file);

/// Keeps the folder for this process alone while it lives, so that two servers never share one database.
class FolderLock {
public:
    /// Makes the folder private if need be. Throws std::runtime_error, having changed nothing, if another
    /// process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace qh::server
