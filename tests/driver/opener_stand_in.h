// A stand-in for the desktop's opener: an "xdg-open" first on PATH while it lives, which
// writes down the path it was given.
#pragma once

#include "tests/driver/driver.h"
#include "tests/driver/sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace testdrv {

class OpenerStandIn {
  public:
    explicit OpenerStandIn(const Sandbox& sandbox)
        : said_(sandbox.Root() + "/opened"), path_(std::getenv("PATH")) {
        const std::string bin = sandbox.Root() + "/bin";
        mkdir(bin.c_str(), 0700);
        Sandbox::WriteFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > " + said_ +
                                                  ".tmp && mv " + said_ + ".tmp " + said_ + "\n");
        chmod((bin + "/xdg-open").c_str(), 0700);
        setenv("PATH", (bin + ":" + path_).c_str(), 1);
    }
    ~OpenerStandIn() { setenv("PATH", path_.c_str(), 1); }
    OpenerStandIn(const OpenerStandIn&) = delete;
    OpenerStandIn& operator=(const OpenerStandIn&) = delete;

    // The path the next opening is given, once it comes; empty when none comes in time.
    std::string Opened() {
        PumpUntil([&] { return !Sandbox::ReadFile(said_).empty(); });
        std::string opened = Sandbox::ReadFile(said_);
        std::remove(said_.c_str());
        return opened;
    }

  private:
    std::string said_;
    std::string path_;
};

} // namespace testdrv
