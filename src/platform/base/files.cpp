/*
 * Makes, reads, replaces and sets aside files, with system calls where modes and flushing matter
 * and the standard library elsewhere. New folders and files are open to their owner only.
 * Replacing a file goes through a draft and a rename, and what cannot be used is moved to a free
 * name rather than deleted.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qh {
namespace fs = std::filesystem;
namespace {

bool writeAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        // One call may take only part of the contents, so the loop goes on with the rest. A call
        // that a signal interrupted is simply repeated; after another failure errno is still that
        // of the write.
        const auto written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

/// Only the folders made here are private: the parents that exist already are someone else's business.
bool makeFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST) return true;
    const auto parent = folder.parent_path();
    // Climbs only when a parent is missing: with just "a" there, "a/b/c" fails first, then "a/b"
    // is made, then "a/b/c". A root is its own parent, which ends the climb.
    if (errno != ENOENT || parent.empty() || parent == folder || !makeFolder(parent)) return false;
    // Another process may have made the folder in the meantime, and that counts as success.
    return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

}  // namespace

bool makePrivateFolder(const fs::path& folder) {
    struct stat status {};
    // A file of that name also gives EEXIST in makeFolder, so only stat shows whether a folder
    // stands there.
    if (folder.empty() || !makeFolder(folder) || ::stat(folder.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode))
        return false;
    // Keeps the owner's bits as they are and clears the others: 0755 becomes 0700, and 0555
    // becomes 0500.
    return (status.st_mode & kOthers) == 0 || ::chmod(folder.c_str(), status.st_mode & kFolderMode) == 0;
}

bool makePrivateFile(const fs::path& file) {
    // Without O_TRUNC an existing file keeps its contents. The checks below use the descriptor, so
    // they concern the very file that was opened.
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
    if (opened < 0) return false;
    struct stat status {};
    const bool isPrivate = ::fstat(opened, &status) == 0 && S_ISREG(status.st_mode) &&
                           ((status.st_mode & kOthers) == 0 || ::fchmod(opened, kFileMode) == 0);
    ::close(opened);
    // Journals that an earlier version left open to others are closed as well.
    for (const char* suffix : {"-wal", "-shm"}) ::chmod((file.string() + suffix).c_str(), kFileMode);
    return isPrivate;
}

bool makeOwnFileUsable(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    // The mask takes in the set-id and sticky bits, so a file with one of those is brought back to
    // plain 0600 too.
    return (status.st_mode & 07777) == kFileMode || ::chmod(file.c_str(), kFileMode) == 0;
}

fs::path sharedFolder() {
    std::error_code ignored;
    // A program at /opt/x/bin/app looks under /opt/x/share.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "quillharbor";
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name) {
    // The root has to go, because joining a folder with an absolute path would yield that path
    // alone.
    const fs::path relative = fs::path(name).relative_path();
    // A NUL would end the name early in a system call.
    if (relative.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const auto& step : relative) {
        // Steps are compared whole, so "a..b" passes and "a/../b" does not.
        if (step == "..") return std::nullopt;
    }
    return folder / relative;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

fs::path draftOf(const fs::path& path) {
    return fmt::format("{}.{}.new", path.string(), ::getpid());
}

bool isDraft(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with(".new");
}

bool writeFileAtomically(const fs::path& path, std::string_view contents) {
    const std::string draft = draftOf(path);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // The contents must reach the disk before the rename, or a crash could leave the file's name
    // on data that was never stored.
    bool written = writeAll(file, contents) && ::fdatasync(file) == 0;
    // Saved at once, since close and unlink may change errno.
    int failure = written ? 0 : errno;
    // Closing can still report a failed write, but an earlier failure keeps its own reason.
    if (::close(file) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Still zero here means that the rename was what failed.
    if (failure == 0) failure = errno;
    ::unlink(draft.c_str());
    // The caller learns why, a full disk above all.
    errno = failure;
    return false;
}

bool appendToFile(const fs::path& path, std::string_view contents) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = writeAll(file, contents);
    // Closing comes first in the condition, so the descriptor is released even after a failed
    // write.
    return ::close(file) == 0 && written;
}

std::optional<fs::path> setFileAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    // A rename would replace an earlier file set aside, so a free name is sought first.
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path.string(), n);
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

std::optional<fs::path> setAsideUnlessUsable(const fs::path& path, bool linkToFileIsFile) {
    std::error_code error;
    // Looks at the link itself, so that a broken link counts as something standing there.
    const auto itself = fs::symlink_status(path, error);
    if (error || !fs::exists(itself)) return std::nullopt;
    const bool isFile =
        fs::is_regular_file(itself) || (linkToFileIsFile && fs::is_regular_file(fs::status(path, error)));
    // A file of this user's that it may not read or write (restored from read-only media, say) is made its
    // own again rather than taken for damaged.
    if (isFile) makeOwnFileUsable(path);
    // This check decides, whatever became of the mode change: another user's file may well be
    // usable.
    if (isFile && ::access(path.c_str(), R_OK | W_OK) == 0) return std::nullopt;
    return setFileAside(path);
}

std::optional<fs::path> setAsideUnlessFolder(const fs::path& path) {
    std::error_code error;
    const auto itself = fs::symlink_status(path, error);
    // Following the link lets one to a folder pass, while a broken one is set aside.
    if (error || !fs::exists(itself) || fs::is_directory(fs::status(path, error))) return std::nullopt;
    return setFileAside(path);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quillharbor-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the string must be writable and is the
    // path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(path_, ignored);
}

}  // namespace qh
