// ruvimo-dump FILE OUT.ppm [--time]: loads FILE headless through the program's load dispatcher,
// without drawing, and writes the display surface as a binary PPM; --time prints the load's
// wall time on stderr. The program runs on a private drive map, settings and temporary
// directory, so the user's own are never read or written.
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/load_picture.h"
#include "decode/surface_ppm.h"
#include "platform/message_box_hook.h"
#include "shell/startup.h"
#include "state/shell_state.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Arguments {
    std::string file;
    std::string out;
    bool time = false;
};

bool ParseArguments(int argc, char** argv, Arguments* args) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--time") == 0)
            args->time = true;
        else
            positional.push_back(argv[i]);
    }
    if (positional.size() != 2)
        return false;
    args->file = positional[0];
    args->out = positional[1];
    return true;
}

// A fresh folder for the settings and the temporary directory; removed at exit.
std::filesystem::path MakeWorkFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/ruvimo-dump-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    for (const char* sub : {"/tmp", "/windir", "/runtime"})
        mkdir((pattern + sub).c_str(), 0700);
    return pattern;
}

// c: is the file's folder, z: the work folder, which holds the temporary and runtime
// directories.
void PointProgramAt(const std::filesystem::path& folder, const std::filesystem::path& work) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string drives = "c=" + folder.string() + ";z=" + work.string();
    setenv("RUVIMO_DRIVES", drives.c_str(), 1);
    setenv("RUVIMO_TMPDIR", (work / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (work / "windir").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 0);
    // Nobody is there to answer a message box: its text goes to stderr.
    platform::SetMessageBoxHook([](const std::string& text, const std::string& caption, UINT) {
        std::fprintf(stderr, "ruvimo-dump: %s: %s\n", caption.c_str(), text.c_str());
        return IDOK;
    });
}

int FindEntry(const std::string& name) {
    for (int i = 0; i < Table.Count; ++i)
        if (lstrcmpiA(Table.storage[i].Name, name.c_str()) == 0)
            return i;
    return -1;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// Loads the entry and writes the surface; the exit code.
int Dump(const Arguments& args, const std::string& name) {
    const int index = FindEntry(name);
    if (index < 0) {
        std::fprintf(stderr, "ruvimo-dump: %s: not listed in its folder\n", args.file.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    LoadPicture(index, false);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (args.time)
        std::fprintf(stderr, "%.3f ms\n", took.count());
    const std::int32_t kind = Table.storage[index].Kind;
    const std::string ppm = IsPictureKind(kind) && kind != KindNoReader ? SurfacePpm() : "";
    if (ppm.empty()) {
        std::fprintf(stderr, "ruvimo-dump: %s: no picture (kind %d)\n", args.file.c_str(), kind);
        return 1;
    }
    if (!WriteFile(args.out, ppm)) {
        std::fprintf(stderr, "ruvimo-dump: cannot write %s\n", args.out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, &args)) {
        std::fprintf(stderr, "usage: ruvimo-dump FILE OUT.ppm [--time]\n");
        return 2;
    }
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(args.file, error);
    if (error || !std::filesystem::is_regular_file(file)) {
        std::fprintf(stderr, "ruvimo-dump: %s: no such file\n", args.file.c_str());
        return 1;
    }
    const std::filesystem::path work = MakeWorkFolder();
    if (work.empty()) {
        std::fprintf(stderr, "ruvimo-dump: cannot make a work folder\n");
        return 1;
    }
    PointProgramAt(file.parent_path(), work);
    int code = 1;
    if (StartProgram(GetModuleHandleA(nullptr), SW_HIDE))
        code = Dump(args, file.filename().string());
    else
        std::fprintf(stderr, "ruvimo-dump: the program's windows could not be made\n");
    DestroyWindow(Shell.MainWindow);
    std::filesystem::remove_all(work, error);
    return code;
}
