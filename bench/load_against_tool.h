// A picture loader timed against a reference tool decoding the same file in the same run: the
// program started headless on the file's folder, the tool's command run by the shell, the
// best of several runs of each.
#pragma once

#include "bench/against_reference.h"
#include "decode/kind_loaders.h"
#include "decode/surface/display_surface.h"
#include "tools/headless_program.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// The best of runs loads of name (a file in folder) as kind, and of runs of command; none,
// with the reason told on stderr, when the program cannot start, the command fails or the
// load leaves no width x height picture.
inline std::optional<Times> TimeLoadAgainst(const std::filesystem::path& folder, std::int32_t kind,
                                            const char* name, const std::string& command, int runs,
                                            int width, int height) {
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return std::nullopt;
    }
    ReportFlag = false;
    const std::optional<Times> times =
        TimeAgainstCommand(command, runs, [&] { LoaderOf(kind)->load(name, false); });
    if (times && (Surface.header.biWidth != width || Surface.header.biHeight != height)) {
        std::fprintf(stderr, "the load left no %d x %d picture\n", width, height);
        return std::nullopt;
    }
    return times;
}

} // namespace bench
