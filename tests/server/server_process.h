/*
 * Starts the server with posix_spawn and joins its standard output and error in one pipe. The
 * constructor blocks until the first line arrives, because port() reads the number from that line.
 * Later lines come through readLine(), while wait() and stop() reap the child and clear its id.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace qh::server {

/// The server program beside the running one, as a child process. It is killed when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::string& listen = "127.0.0.1:0",
                           const std::vector<std::string>& more = {}) {
        // The link resolves to the running test's own path, so the server must be built into the
        // same folder.
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillharbor-server");
        std::vector<const char*> arguments{program.c_str(), "--data", dataFolder.c_str(), "--listen",
                                           listen.c_str()};
        for (const auto& argument : more) arguments.push_back(argument.c_str());
        arguments.push_back(nullptr);
        int ends[2];
        // The child's copies made by adddup2 do not inherit O_CLOEXEC, so across exec it keeps
        // only descriptors 1 and 2 of the pipe.
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = ::posix_spawn(&id_, program.c_str(), &actions, nullptr,
                                        const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // The parent's write end is closed by now; were it open, reading would never see the end
        // of the output.
        output_ = ends[0];
        if (error != 0) throw std::system_error(error, std::generic_category(), program);
        firstLine_ = readLine();
    }

    ~ServerProcess() {
        // After wait() the id is 0, and kill with 0 would signal the test's whole process group.
        if (id_ != 0) stop(SIGKILL);
        ::close(output_);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t id() const { return id_; }
    const std::string& firstLine() const { return firstLine_; }
    // A first line ending in ":43817" gives 43817; an empty one makes stoi throw.
    int port() const { return std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1)); }

    /// Empty once the output has ended.
    std::string readLine() const {
        std::string line;
        // Reading byte by byte leaves everything after the newline in the pipe for the next call.
        for (char next = 0; ::read(output_, &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    /// The exit code, or -1 if a signal ended it.
    int wait() {
        int status = 0;
        ::waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int stop(int signal) {
        ::kill(id_, signal);
        return wait();
    }

private:
    pid_t id_ = 0;
    int output_ = -1;
    std::string firstLine_;
};

}  // namespace qh::server
