#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qh {

/// A disk of a few megabytes of its own (tmpfs), mounted over a folder while it lives, to show what a full
/// disk does. Only root may mount: elsewhere `mounted()` is false and the test is skipped.
class SmallDisk {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{2} << 20;

    explicit SmallDisk(std::filesystem::path folder, std::size_t bytes = kDefaultBytes)
        : folder_(std::move(folder)), filler_(folder_ / ".filler") {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return folder_; }

    /// Takes all the space but `left` bytes, in a file of its own at the top of the disk.
    void fill(std::size_t left = 0) const {
        const int file = ::open(filler_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        const off_t size = ::lseek(file, 0, SEEK_END);
        if (left > 0)
            static_cast<void>(::ftruncate(file, std::max<off_t>(0, size - static_cast<off_t>(left))));
        ::close(file);
    }
    /// Gives back what `fill` took.
    void free() const {
        std::error_code ignored;
        std::filesystem::remove(filler_, ignored);
    }
    std::size_t freeBytes() const {
        struct statvfs disk {};
        return ::statvfs(folder_.c_str(), &disk) == 0 ? disk.f_bavail * disk.f_frsize : 0;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path filler_;
    bool mounted_ = false;
};

}  // namespace qh

#define QH_NEEDS_SMALL_DISK(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << "a small disk needs root, to mount it"
