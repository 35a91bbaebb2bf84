#pragma once

#include <filesystem>

// The data folder and the files in it are its owner's alone.
namespace qh::server {

/// Makes the folder, and any of its parents that are missing, open to the owner only, and closes an
/// existing one to everyone else. Throws std::runtime_error if it cannot.
void makePrivateFolder(const std::filesystem::path& folder);

/// Makes the file, empty, if it is missing, and leaves it open to the owner only. SQLite gives a
/// database's journals the database's own mode, so they are born private too.
void makePrivateFile(const std::filesystem::path& file);

}  // namespace qh::server
