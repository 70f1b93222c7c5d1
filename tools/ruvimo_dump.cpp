// ruvimo-dump FILE OUT.ppm [--time] [--as-stored]: loads FILE headless through the program's
// load dispatcher, without drawing, and writes the display surface as a binary PPM; --time
// prints the load's wall time on stderr; --as-stored turns the picture by no orientation and
// converts no colour profile, whatever the file records, so that a reader's pixels can be held
// to a reference decoder's. Exits 0 when it wrote the picture; otherwise 1, with one line on stderr
// that says why the file shows no picture, and no OUT file. The program runs on a private
// drive map, settings and temporary directory, so the user's own are never read or written.
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/load_failure.h"
#include "decode/load_picture.h"
#include "decode/surface/display_surface.h"
#include "decode/surface/surface_ppm.h"
#include "state/options.h"
#include "state/restart_request.h"
#include "tools/headless_program.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Arguments {
    std::string file;
    std::string out;
    bool time = false;
    bool asStored = false;
};

bool ParseArguments(int argc, char** argv, Arguments* args) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--time") == 0)
            args->time = true;
        else if (std::strcmp(argv[i], "--as-stored") == 0)
            args->asStored = true;
        else
            positional.push_back(argv[i]);
    }
    if (positional.size() != 2)
        return false;
    args->file = positional[0];
    args->out = positional[1];
    return true;
}

// Why the host file cannot be loaded at all; empty when it can be read.
std::string UnreadableReason(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return "no such file";
    if (error)
        return error.message();
    if (status.type() != std::filesystem::file_type::regular)
        return "not a regular file";
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::string("cannot be read: ") + std::strerror(errno);
    close(fd);
    return {};
}

int FindEntry(const std::string& name) {
    for (int i = 0; i < Table.Count; ++i)
        if (lstrcmpiA(Table.storage[i].Name, name.c_str()) == 0)
            return i;
    return -1;
}

std::string KindReason(std::int32_t kind) {
    switch (kind) {
    case KindIcons:
        return "an executable or icon file: the program shows its icons, not a picture";
    case KindNoReader:
        return "a kind of picture the program has no reader for";
    default:
        return IsPictureKind(kind)
                   ? ""
                   : "not a picture the program reads (its first bytes match no kind)";
    }
}

// Loads the entry; why it shows no picture, empty when the surface holds it.
std::string Load(int index, const Arguments& args) {
    const auto start = std::chrono::steady_clock::now();
    try {
        LoadPicture(index, false);
    } catch (const RestartRequest&) {
        // the library refused the file; its message is the load's failure
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (args.time)
        std::fprintf(stderr, "%.3f ms\n", took.count());
    const std::int32_t kind = Table.storage[index].Kind;
    std::string failure = LoadFailure();
    if (kind == KindIcons && !failure.empty())
        return failure; // a file of that kind without an icon
    std::string kindReason = KindReason(kind);
    if (!kindReason.empty())
        return kindReason;
    if (!failure.empty())
        return failure;
    if (Surface.bitmap && Surface.header.biWidth > 0 && Surface.header.biHeight > 0)
        return {};
    const std::string box = HeadlessProgram::LastBox();
    return box.empty() ? "the reader left no picture (kind " +
                             std::to_string(Table.storage[index].Kind) + ")"
                       : box;
}

bool WritePicture(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (WriteSurfacePpm(out) && out.flush())
        return true;
    out.close();
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        std::filesystem::remove(path, error);
    return false;
}

int Dump(const Arguments& args) {
    if (const std::string reason = UnreadableReason(args.file); !reason.empty()) {
        std::fprintf(stderr, "ruvimo-dump: %s: %s\n", args.file.c_str(), reason.c_str());
        return 1;
    }
    const std::filesystem::path file = std::filesystem::canonical(args.file);
    HeadlessProgram program;
    if (!program.Start(file.parent_path())) {
        std::fprintf(stderr, "ruvimo-dump: %s\n", program.Failure().c_str());
        return 1;
    }
    if (args.asStored)
        Opts.TurnAsRecorded = Opts.ProfileColours = 0;
    const int index = FindEntry(file.filename().string());
    const std::string reason = index < 0 ? "a name the program does not list" : Load(index, args);
    if (!reason.empty()) {
        std::fprintf(stderr, "ruvimo-dump: %s: %s\n", args.file.c_str(), reason.c_str());
        return 1;
    }
    if (!WritePicture(args.out)) {
        std::fprintf(stderr, "ruvimo-dump: cannot write %s\n", args.out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, &args)) {
        std::fprintf(stderr, "usage: ruvimo-dump FILE OUT.ppm [--time] [--as-stored]\n");
        return 2;
    }
    return Dump(args);
}
