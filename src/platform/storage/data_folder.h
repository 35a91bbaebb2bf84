#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qh {

/// Why progress could not be written.
enum class SaveTrouble { None, DiskFull, NotWritable };

/// The app's private files. A name that would lead outside the folder names no file.
///
/// One process at a time uses a data folder: the first to open it holds it until its last DataFolder on it
/// goes. Opening it also makes this user's files in it usable again and removes the drafts that a killed
/// process left.
class DataFolder {
public:
    /// The lock's file, inside the folder.
    static constexpr const char* kLockName = "running.lock";

    /// Makes the folder if need be. Throws StartError if it cannot be written to, if another process holds
    /// it, or if it holds another user's files that this one may not write; then it has changed nothing.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    bool exists(std::string_view name) const;
    /// What was last written, even if it is still waiting in memory for space on the disk.
    std::optional<std::string> read(std::string_view name) const;
    /// Atomic. A failure is logged, and the contents are kept to be written again by `retryUnwritten`.
    bool write(std::string_view name, std::string_view contents) const;
    /// Adds to the end of the file; not atomic, so its reader must tolerate a last part cut short.
    bool append(std::string_view name, std::string_view contents) const;
    void remove(std::string_view name) const;
    /// Keeps an unreadable file under another name, so that a fresh one does not overwrite it.
    void setAside(std::string_view name) const;

    /// Writes again what could not be written; true when nothing is left waiting.
    bool retryUnwritten();
    bool unwritten(std::string_view name) const;
    /// Why the last write that failed did, while anything is waiting.
    SaveTrouble trouble() const { return unwritten_.empty() ? SaveTrouble::None : trouble_; }

private:
    struct Lock;

    std::filesystem::path path_;
    std::shared_ptr<Lock> lock_;
    // What the disk would not take, by the file's name within the folder.
    mutable std::map<std::string, std::string, std::less<>> unwritten_;
    mutable SaveTrouble trouble_ = SaveTrouble::None;
};

/// A write that failed with this errno: is the disk full?
SaveTrouble troubleOf(int error);

}  // namespace qh
