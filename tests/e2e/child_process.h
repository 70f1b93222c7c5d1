// Programs the end-to-end tests start: spawned without a shell, with an environment of
// their own, waited for with a timeout.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

using Environment = std::vector<std::string>; // "NAME=value" entries

// This process's environment, and one entry of an environment set or removed.
Environment CurrentEnvironment();
void SetVariable(Environment& env, const std::string& name, const std::string& value);
void RemoveVariable(Environment& env, const std::string& name);

// A program running beside the test. Its output goes to outputFile (appended) or nowhere;
// extraFd, when not negative, is passed to it as descriptor 3. The destructor kills a
// program that is still running and reaps it.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& argv, const Environment& env,
                 const std::string& outputFile = "", int extraFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit code (128 + signal number after a signal) once it has ended within timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // Asks it to end (SIGTERM), and kills it when it has not ended a few seconds later.
    void Stop();
    void Kill();
    // Leaves it running and forgets it: the destructor neither kills nor reaps it.
    void Disown() { pid_ = -1; }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct RunResult {
    int status = -1; // exit code; -1 when it could not be started or did not end in time
    std::string out;
    std::string err;
};

// Runs a program to its end and collects what it prints; killed after timeout.
RunResult Run(const std::vector<std::string>& argv, const Environment& env = CurrentEnvironment(),
              std::chrono::milliseconds timeout = std::chrono::seconds(60));

} // namespace e2e
