/*
 * Starts programs with the app's own environment, and hands web and mail addresses to xdg-open
 * that way.
 */
#include "platform/device/system_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/base/log.h"
#include "platform/device/links.h"

extern char** environ;

namespace qh {

bool startProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    // argv takes writable pointers into these copies, so they must stay alive and unchanged until
    // the spawn returns.
    std::vector<std::string> owned = arguments;
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (auto& each : owned) argv.push_back(each.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        log::warning("The program {} could not be started", arguments.front());
        return false;
    }
    // The program may take its time, so it is reaped off the app's thread.
    std::thread([child] {
        int status = 0;
        // Without this wait the finished child would stay a zombie while the app runs. Its exit
        // status is not used.
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool openWithSystem(const std::string& address) {
    if (!Links::isWebAddress(address) && address.rfind("mailto:", 0) != 0) return false;
    return startProgram({"xdg-open", address});
}

}  // namespace qh
