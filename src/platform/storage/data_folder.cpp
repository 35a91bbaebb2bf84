#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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
        // A lock that a copy holds is a file that its user may write, for that copy made it so. One of this
        // user's at another mode (a restore, or a hand) is made the owner's again; a folder, a link or a
        // device in its place is set aside, so that a fresh lock can be made.
        if (const auto aside = setAsideUnlessUsable(path, /*linkToFileIsFile=*/false))
            log::warning("The data folder's lock was not a file and has been set aside as {}",
                         aside->string());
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

/// This user's folder at a mode that keeps even its owner out (restored from read-only media, say) cannot be
/// looked into nor locked, so it is opened to its owner until the lock is taken; then `keep` leaves it so, or
/// it is given its mode back. A copy that holds the folder has opened it already.
class OwnerEntry {
public:
    explicit OwnerEntry(const fs::path& folder) : folder_(folder) {
        struct stat status {};
        if (::stat(folder_.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_uid != ::geteuid() || (status.st_mode & kOwnerAll) == kOwnerAll)
            return;
        if (::chmod(folder_.c_str(), (status.st_mode & 07777) | kOwnerAll) == 0)
            mode_ = status.st_mode & 07777;
    }
    ~OwnerEntry() {
        if (mode_) ::chmod(folder_.c_str(), *mode_);
    }
    OwnerEntry(const OwnerEntry&) = delete;
    OwnerEntry& operator=(const OwnerEntry&) = delete;
    void keep() { mode_.reset(); }

private:
    fs::path folder_;
    std::optional<mode_t> mode_;
};

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    // A file past the size that the system allows is then a write refused, as on a full disk, rather than
    // the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // A folder that is there is only looked at until this process holds it.
    std::error_code ignored;
    const bool existed = fs::is_directory(path_, ignored);
    if (!existed && !makePrivateFolder(path_)) cannotWrite(path_, errno);
    OwnerEntry entry(path_);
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
    entry.keep();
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
    if (!file) {
        log::error("\"{}\" names no file in the data folder", name);
        return false;
    }
    const std::string key = keyOf(name);
    // While the file waits in memory, what is added goes there, in its order.
    if (const auto waiting = unwritten_.find(key); waiting != unwritten_.end()) {
        waiting->second.append(contents);
        return false;
    }
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(*file, missing);
    const std::uintmax_t before = missing ? 0 : size;
    if (appendToFile(*file, contents)) return true;
    const int error = errno;
    // What the disk took of it is taken off again, and the whole is kept to be written again, as a write's.
    if (::truncate(file->c_str(), static_cast<off_t>(before)) != 0 && before == 0) ::unlink(file->c_str());
    std::string whole = before > 0 ? readFile(*file).value_or("") : "";
    whole.append(contents);
    log::error("\"{}\" could not be saved ({}); it is kept to be written again", name, std::strerror(error));
    trouble_ = troubleOf(error);
    unwritten_.insert_or_assign(key, std::move(whole));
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
