// Thrown by a fatal decoder error on the interface thread; the message loops answer it by
// returning to the restart point.
#pragma once

#include <exception>

struct RestartRequest : std::exception {
    const char* what() const noexcept override { return "restart after a fatal decode error"; }
};
