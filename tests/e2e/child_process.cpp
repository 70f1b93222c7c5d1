/*
 * Starts programs with posix_spawnp and collects their exit status, either beside the test
 * (ChildProcess) or to completion with captured output (Run). Both prepare the descriptors as
 * spawn file actions, go through Spawn, and learn of the end through Reaped. ChildProcess keeps
 * the status once it has it, since a process can be reaped only once; its other methods ask
 * Running before they act.
 */
#include "tests/e2e/child_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// The status of a child that has ended, or nothing while it runs.
std::optional<int> Reaped(pid_t pid, bool block) {
    int status = 0;
    pid_t done;
    // With WNOHANG waitpid returns 0 while the child runs, which differs from pid and so yields
    // nothing. A signal arriving during the wait only repeats the call.
    while ((done = waitpid(pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (done != pid)
        return std::nullopt;
    // A child killed by SIGKILL (9) gives 137, one ended by SIGTERM (15) gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

pid_t Spawn(const std::vector<std::string>& argv, const Environment& env,
            const posix_spawn_file_actions_t& actions) {
    // The pointers refer to the strings in argv and env, which must outlive the spawn call; both
    // arrays need a closing null.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> vars;
    for (const std::string& v : env)
        vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0)
        return -1;
    return pid;
}

// Reads whatever the descriptor has into text; false at its end.
bool Drain(int fd, std::string& text) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    // End of file and a read error both count as the end.
    if (n <= 0)
        return false;
    text.append(buffer, static_cast<std::size_t>(n));
    return true;
}

} // namespace

Environment CurrentEnvironment() {
    Environment env;
    for (char** v = environ; *v; ++v)
        env.emplace_back(*v);
    return env;
}

void RemoveVariable(Environment& env, const std::string& name) {
    // The "=" keeps a longer name apart: removing PATH leaves PATHEXT=x alone.
    std::erase_if(env, [&](const std::string& v) { return v.starts_with(name + "="); });
}

void SetVariable(Environment& env, const std::string& name, const std::string& value) {
    RemoveVariable(env, name);
    env.push_back(name + "=" + value);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& env,
                           const std::string& outputFile, int extraFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* output = outputFile.empty() ? "/dev/null" : outputFile.c_str();
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Descriptor 2 is a copy of 1, so both streams share one file and append to it in order.
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    // Must follow the dup2 to 3, which needs extraFd still open; it keeps the test's other
    // descriptors out of the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, extraFd >= 0 ? 4 : 3);
    pid_ = Spawn(argv, env, actions);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::Running() {
    // Once status_ is set the pid is not asked about again, as the system may have given it to
    // another process.
    if (pid_ > 0 && !status_)
        status_ = Reaped(pid_, false);
    return pid_ > 0 && !status_;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // Running comes first, so even a zero timeout checks once.
    while (Running() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return status_;
}

void ChildProcess::Stop() {
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    WaitForExit(std::chrono::seconds(5));
    // Does nothing when SIGTERM was enough.
    Kill();
}

void ChildProcess::Kill() {
    if (!Running())
        return;
    kill(pid_, SIGKILL);
    // Blocks until the child is gone, so no zombie stays behind.
    status_ = Reaped(pid_, true);
}

RunResult Run(const std::vector<std::string>& argv, const Environment& env,
              std::chrono::milliseconds timeout) {
    RunResult result;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const pid_t pid = Spawn(argv, env, actions);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds the write ends, the pipes never report their end.
    close(out[1]);
    close(err[1]);

    const auto deadline = Clock::now() + timeout;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open = pid > 0 ? 2 : 0;
    while (open > 0 && Clock::now() < deadline) {
        // The 50 ms limit lets the loop look at the deadline even when the child is silent.
        if (poll(fds, 2, 50) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i)
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP)) &&
                !Drain(fds[i].fd, *texts[i])) {
                // poll skips negative descriptors; out and err still hold the real ones for
                // closing.
                fds[i].fd = -1;
                --open;
            }
    }
    close(out[0]);
    close(err[0]);
    if (pid > 0) {
        if (open > 0)
            kill(pid, SIGKILL);
        const std::optional<int> status = Reaped(pid, true);
        // A pipe still open here means the time ran out or poll failed, so the killed child's 137
        // is reported as -1.
        result.status = open > 0 || !status ? -1 : *status;
    }
    return result;
}

} // namespace e2e
