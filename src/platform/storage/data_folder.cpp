#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/start_error.h"

namespace qh {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kOwnerAll = S_IRWXU;

std::string userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_name ? user->pw_name : std::to_string(::geteuid());
}

/// The file's name within the folder, the same however the caller spells it.
std::string keyOf(std::string_view name) {
    return fs::path(name).relative_path().lexically_normal().string();
}

[[noreturn]] void cannotWrite(const fs::path& folder, int error) {
    if (troubleOf(error) == SaveTrouble::DiskFull) {
        throw StartError(fmt::format("cannot write to the data folder {}: the disk is full", folder.string()),
                         "Free some space on the disk that holds it, then start Quillharbor again.");
    }
    throw StartError(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(error)),
        fmt::format("Check that {} is a folder that you may write to, or start Quillharbor with --data and "
                    "another folder.",
                    folder.string()));
}

/// Files and folders below `folder` that belong to another user and that this one may not use. Looks only.
void collectForeign(const fs::path& folder, std::vector<fs::path>& foreign) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0) continue;
        const bool mine = status.st_uid == ::geteuid();
        if (S_ISDIR(status.st_mode)) {
            if (!mine && ::access(entry.path().c_str(), R_OK | W_OK | X_OK) != 0) {
                foreign.push_back(entry.path());
            } else {
                collectForeign(entry.path(), foreign);
            }
        } else if (S_ISREG(status.st_mode) && !mine && ::access(entry.path().c_str(), R_OK | W_OK) != 0) {
            foreign.push_back(entry.path());
        }
    }
}

/// Makes this user's folders and files below `folder` usable again, and closed to everyone else, and
/// removes the drafts that a killed process left. Only the process that holds the folder does this.
void claim(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || status.st_uid != ::geteuid()) continue;
        if (S_ISDIR(status.st_mode)) {
            if ((status.st_mode & 07777) != kOwnerAll) ::chmod(entry.path().c_str(), kOwnerAll);
            claim(entry.path());
        } else if (S_ISREG(status.st_mode)) {
            if (isDraft(entry.path())) {
                fs::remove(entry.path(), error);
            } else {
                makeOwnFileUsable(entry.path());
            }
        }
    }
}

}  // namespace

SaveTrouble troubleOf(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? SaveTrouble::DiskFull
                                                                : SaveTrouble::NotWritable;
}

/// Held by every DataFolder of this process on one folder; the lock goes with the last of them.
struct DataFolder::Lock {
    fs::path folder;
    int file = -1;
    pid_t owner = ::getpid();

    ~Lock() {
        // A process made by fork closes nothing of its parent's.
        if (owner == ::getpid()) ::close(file);
    }

    static std::shared_ptr<Lock> take(const fs::path& folder) {
        static std::map<fs::path, std::weak_ptr<Lock>> held;
        std::error_code ignored;
        const fs::path canonical = fs::weakly_canonical(folder, ignored);
        if (auto lock = held[canonical].lock(); lock && lock->owner == ::getpid()) return lock;

        const fs::path path = folder / kLockName;
        const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (file < 0) cannotWrite(folder, errno);
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            char text[32] = {};
            const auto length = ::pread(file, text, sizeof text - 1, 0);
            ::close(file);
            if (error != EWOULDBLOCK) cannotWrite(folder, error);
            const std::string pid = length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "";
            throw StartError(
                fmt::format("another copy of Quillharbor{} is already using the data folder {}",
                            pid.empty() ? "" : " (process " + pid + ")", folder.string()),
                "Close the other copy first, or start this one with --data and a folder of its own.");
        }
        // Which process holds it, for the message of the next one; a full disk keeps no number, not the lock.
        const std::string pid = std::to_string(::getpid());
        if (::ftruncate(file, 0) != 0 || ::pwrite(file, pid.data(), pid.size(), 0) < 0)
            log::warning("The data folder's lock could not note this process");
        auto lock = std::make_shared<Lock>();
        lock->folder = canonical;
        lock->file = file;
        held[canonical] = lock;
        return lock;
    }
};

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    // A folder that is there is only looked at until this process holds it.
    std::error_code ignored;
    const bool existed = fs::is_directory(path_, ignored);
    if (!existed && !makePrivateFolder(path_)) cannotWrite(path_, errno);
    std::vector<fs::path> foreign;
    collectForeign(path_, foreign);
    if (!foreign.empty()) {
        throw StartError(
            fmt::format("{} belongs to another user, so Quillharbor may not write to it",
                        foreign.front().string()),
            fmt::format("Nothing has been changed. Give the data folder back to yourself, for example with "
                        "\"sudo chown -R {} {}\", then start Quillharbor again.",
                        userName(), path_.string()));
    }
    lock_ = Lock::take(path_);
    if ((existed && !makePrivateFolder(path_)) || ::access(path_.c_str(), W_OK | X_OK) != 0)
        cannotWrite(path_, errno);
    if (lock_.use_count() == 1) claim(path_);
}

DataFolder::~DataFolder() {
    if (!unwritten_.empty())
        log::error("{} file(s) could not be saved before the app closed", unwritten_.size());
}

bool DataFolder::exists(std::string_view name) const {
    if (unwritten(name)) return true;
    std::error_code ignored;
    const auto file = pathInside(path_, name);
    return file && std::filesystem::is_regular_file(*file, ignored);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    const auto file = pathInside(path_, name);
    if (!file) return std::nullopt;
    if (const auto waiting = unwritten_.find(keyOf(name)); waiting != unwritten_.end())
        return waiting->second;
    // A file of this user's that it may not read is not damaged: it is made readable again.
    if (::access(file->c_str(), R_OK) != 0) makeOwnFileUsable(*file);
    return readFile(*file);
}

bool DataFolder::unwritten(std::string_view name) const {
    return unwritten_.contains(keyOf(name));
}

bool DataFolder::write(std::string_view name, std::string_view contents) const {
    const auto file = pathInside(path_, name);
    // A folder, a device or an unreadable file in its place would fail every save, or be lost to it. A link
    // to a file is replaced as a file.
    if (file) {
        if (const auto aside = setAsideUnlessUsable(*file))
            log::warning("\"{}\" could not be used as a file and has been set aside as {}", name,
                         aside->string());
    }
    if (!file) {
        log::error("\"{}\" names no file in the data folder", name);
        return false;
    }
    const std::string key = keyOf(name);
    if (writeFileAtomically(*file, contents)) {
        unwritten_.erase(key);
        return true;
    }
    const int error = errno;
    if (!unwritten_.contains(key))
        log::error("\"{}\" could not be saved ({}); it is kept to be written again", name,
                   std::strerror(error));
    trouble_ = troubleOf(error);
    unwritten_.insert_or_assign(key, std::string(contents));
    return false;
}

bool DataFolder::retryUnwritten() {
    for (auto waiting = unwritten_.begin(); waiting != unwritten_.end();) {
        if (writeFileAtomically(path_ / waiting->first, waiting->second)) {
            log::info("\"{}\" has been saved after all", waiting->first);
            waiting = unwritten_.erase(waiting);
        } else {
            trouble_ = troubleOf(errno);
            ++waiting;
        }
    }
    return unwritten_.empty();
}

bool DataFolder::append(std::string_view name, std::string_view contents) const {
    const auto file = pathInside(path_, name);
    if (file && appendToFile(*file, contents)) return true;
    if (file) trouble_ = troubleOf(errno);
    log::error("\"{}\" could not be saved", name);
    return false;
}

void DataFolder::remove(std::string_view name) const {
    unwritten_.erase(keyOf(name));
    std::error_code ignored;
    if (const auto file = pathInside(path_, name); file && std::filesystem::is_regular_file(*file, ignored))
        std::filesystem::remove(*file, ignored);
}

void DataFolder::setAside(std::string_view name) const {
    unwritten_.erase(keyOf(name));
    std::error_code ignored;
    const auto file = pathInside(path_, name);
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) return;
    if (const auto aside = setFileAside(*file)) {
        log::warning("\"{}\" was unreadable and has been set aside as {}", name, aside->string());
    }
}

}  // namespace qh
