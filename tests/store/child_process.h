#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvero::store {

// The store's test helper program run as a child process, its standard output read line by
// line through a pipe. Killed and reaped at the end if still running. Given a user id, the
// child runs as that user (the parent must be root).
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& args, std::optional<uid_t> user = {}) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ < 0) {
            throw std::runtime_error("fork failed");
        }
        if (pid_ == 0) {
            if (user && (setgid(*user) != 0 || setuid(*user) != 0)) {
                _exit(126);
            }
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            Kill();
        }
        close(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output; false at the end of the output or after `timeout`.
    bool ReadLine(std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        line.clear();
        while (true) {
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                return true;
            }
            pollfd ready{out_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
                return false;
            }
            char chunk[4096];
            const ssize_t got = read(out_, chunk, sizeof chunk);
            if (got <= 0) {
                return false;
            }
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // SIGKILL, then waits for the end. Returns the wait status.
    int Kill() {
        kill(pid_, SIGKILL);
        return Wait();
    }

    // Waits for the end; the exit code, or -1 when it did not exit normally.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

}  // namespace kalvero::store
