#include "platform/system/process_spawn.h"

#include <cerrno>
#include <future>
#include <system_error>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

// Waits for the child whose id arrives through child (none when it is not positive), so that
// it never lingers as a zombie. Only this child is waited for: other children of the process
// and their SIGCHLD handling are not disturbed.
void Reap(std::future<pid_t> child) {
    const pid_t pid = child.get();
    if (pid <= 0)
        return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The child's id, or -1 when it could not be started (a failed exec included).
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // Descriptors opened without close-on-exec elsewhere in the process stay out of the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

} // namespace

bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty())
        return false;
    // The reaper exists before the child does, so no child is ever left without one.
    std::promise<pid_t> child;
    try {
        std::thread(Reap, child.get_future()).detach();
    } catch (const std::system_error&) {
        return false;
    }
    const pid_t pid = Spawn(args);
    child.set_value(pid);
    return pid > 0;
}

} // namespace platform
