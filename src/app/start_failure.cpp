#include "app/start_failure.h"

#include <fmt/core.h>
#include <sys/statvfs.h>

#include "platform/base/start_error.h"

namespace qh {
namespace {

/// Less than this is a full disk for a store that writes pages of 4 kB and a log beside them.
constexpr unsigned long long kNearlyFullBytes = 64 * 1024;

bool diskIsFull(std::filesystem::path folder) {
    // The folder may not be there yet: its nearest parent that is tells of the same disk.
    std::error_code ignored;
    while (!folder.empty() && !std::filesystem::exists(folder, ignored) && folder != folder.parent_path())
        folder = folder.parent_path();
    struct statvfs disk {};
    if (folder.empty() || ::statvfs(folder.c_str(), &disk) != 0) return false;
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kNearlyFullBytes;
}

/// The line as a sentence of its own.
std::string sentence(std::string line) {
    if (!line.empty() && line.front() >= 'a' && line.front() <= 'z')
        line.front() = static_cast<char>(line.front() - 'a' + 'A');
    return line + ".";
}

}  // namespace

StartFailure explainStartFailure(const std::exception& error, const std::filesystem::path& dataFolder) {
    StartFailure failure{.line = error.what(), .title = "Quillharbor cannot start"};
    if (const auto* known = dynamic_cast<const StartError*>(&error)) {
        failure.message = fmt::format("{}\n\n{}", sentence(known->what()), known->advice);
    } else if (!dataFolder.empty() && diskIsFull(dataFolder)) {
        failure.message = fmt::format(
            "The disk that holds the data folder, {}, is full ({}).\n\n"
            "Free some space on that disk, then start Quillharbor again. Nothing of your progress has been "
            "lost.",
            dataFolder.string(), error.what());
    } else {
        failure.message = fmt::format(
            "{}\n\nStart it again. If the same happens, start it from a terminal with --data and another "
            "folder to see whether the data folder is the cause.",
            sentence(error.what()));
    }
    return failure;
}

int runOrExplain(const std::string& program, const std::function<std::filesystem::path()>& dataFolder,
                 const std::function<void()>& start, const std::function<void(const StartFailure&)>& window) {
    try {
        start();
        return 0;
    } catch (const std::exception& error) {
        std::filesystem::path folder;
        try {
            folder = dataFolder();
        } catch (const std::exception&) {
            // The folder is what could not be found; the error says so.
        }
        const StartFailure failure = explainStartFailure(error, folder);
        fmt::print(stderr, "{}: {}\n", program, failure.line);
        std::fflush(stderr);
        if (window) window(failure);
        return 1;
    }
}

}  // namespace qh
