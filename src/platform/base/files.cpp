#include "platform/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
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
        const auto written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

fs::path sharedFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "quillharbor";
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name) {
    const fs::path relative = fs::path(name).relative_path();
    if (relative.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const auto& step : relative) {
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

bool writeFileAtomically(const fs::path& path, std::string_view contents) {
    const std::string draft = path.string() + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = writeAll(file, contents) && ::fdatasync(file) == 0;
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool appendToFile(const fs::path& path, std::string_view contents) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool written = writeAll(file, contents);
    return ::close(file) == 0 && written;
}

std::optional<fs::path> setFileAside(const fs::path& path) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", path.string(), n);
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quillharbor-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace qh
