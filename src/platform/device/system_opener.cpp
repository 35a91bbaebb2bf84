#include "platform/device/system_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>

#include "platform/base/log.h"
#include "platform/device/links.h"

extern char** environ;

namespace qh {

bool openWithSystem(const std::string& address) {
    if (!Links::isWebAddress(address) && address.rfind("mailto:", 0) != 0) return false;
    static std::string program = "xdg-open";
    std::array<char*, 3> arguments{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        log::warning("No program to open links with was found");
        return false;
    }
    // The opener may take its time to hand over, so it is reaped off the app's thread.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace qh
