#include "server/private_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace qh::server {
namespace {

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

[[noreturn]] void fail(const std::filesystem::path& path) {
    throw std::runtime_error(fmt::format("cannot make {} private: {}", path.string(), std::strerror(errno)));
}

/// Only a folder that this makes is private: the parents that exist are someone else's business.
bool makeFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST) return true;
    const auto parent = folder.parent_path();
    if (errno != ENOENT || parent.empty() || parent == folder || !makeFolder(parent)) return false;
    return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

/// What another user has put where this server keeps its data, a link among them, could lead it to change
/// or overwrite what is not its own, so the server uses nothing there that is neither its owner's nor the
/// system's (systemd makes the folder of a service's own passing user a link of root's): neither the entry
/// itself nor what a link leads to. Nothing that is missing is refused.
void refuseAnotherUsers(const std::filesystem::path& path) {
    const auto isTrusted = [](uid_t user) { return user == ::geteuid() || user == 0; };
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0) return;
    struct stat target {};
    const bool leadsSomewhere = ::stat(path.c_str(), &target) == 0;
    if (isTrusted(entry.st_uid) && (!leadsSomewhere || isTrusted(target.st_uid))) return;
    throw std::runtime_error(
        fmt::format("{} belongs to another user, so the server does not use it: give the data folder to the "
                    "user who runs the server, or start it with a folder of its own",
                    path.string()));
}

}  // namespace

void makePrivateFolder(const std::filesystem::path& folder) {
    refuseAnotherUsers(folder);
    if (!makeFolder(folder)) fail(folder);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) fail(folder);
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        fail(folder);
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
        ::chmod(folder.c_str(), status.st_mode & kFolderMode) != 0)
        fail(folder);
}

void makePrivateFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) refuseAnotherUsers(file.string() + suffix);
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
    if (opened < 0) fail(file);
    struct stat status {};
    const bool isPrivate = ::fstat(opened, &status) == 0 &&
                           ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0 || ::fchmod(opened, kFileMode) == 0);
    ::close(opened);
    if (!isPrivate) fail(file);
    // Journals that an earlier version left open to others are closed as well.
    for (const char* suffix : {"-wal", "-shm"}) {
        const auto journal = file.string() + suffix;
        if (::chmod(journal.c_str(), kFileMode) != 0 && errno != ENOENT) fail(journal);
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    makePrivateFolder(folder);
    const auto path = folder / "running.lock";
    refuseAnotherUsers(path);
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (file_ < 0) fail(path);
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        std::array<char, 32> pid{};
        const auto length = ::pread(file_, pid.data(), pid.size() - 1, 0);
        ::close(file_);
        if (error != EWOULDBLOCK) {
            errno = error;
            fail(path);
        }
        throw std::runtime_error(
            fmt::format("the data folder {} is already in use by process {}; one folder "
                        "serves one server",
                        folder.string(), length > 0 ? pid.data() : "?"));
    }
    const std::string own = std::to_string(::getpid());
    // The number is for the next one's message: a full disk costs that alone.
    const bool noted = ::ftruncate(file_, 0) == 0 && ::pwrite(file_, own.data(), own.size(), 0) >= 0;
    static_cast<void>(noted);
}

FolderLock::~FolderLock() {
    ::close(file_);
}

}  // namespace qh::server
