// The memory ruvimo-dump needs for a tiny JPEG file that declares a huge picture: the
// display surface must be the only copy of the picture it holds, so its peak memory is
// compared with the surface's size in the same run.
#include "tools/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kWidth = 64514, kHeight = 4097;

// A 1 x 1 grey baseline JPEG whose frame header then declares kWidth x kHeight: the decoder
// fills the missing data, so the whole picture is decoded.
std::string DeclaringJpeg() {
    std::string bytes = jpeg_writer::Compress({1, 1, 1, {128}});
    const std::size_t sof = bytes.find("\xFF\xC0");
    const unsigned char size4[] = {kHeight >> 8, kHeight & 0xFF, kWidth >> 8, kWidth & 0xFF};
    bytes.replace(sof + 5, 4, reinterpret_cast<const char*>(size4), 4);
    return bytes;
}

// Runs the dump to its end; its exit status and peak resident memory in bytes.
bool RunDump(const std::string& file, int* status, double* peakBytes) {
    std::string program = RUVIMO_DUMP, out = "/dev/null";
    char* argv[] = {program.data(), const_cast<char*>(file.c_str()), out.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    rusage usage{};
    if (wait4(pid, status, 0, &usage) != pid)
        return false;
    *peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    return true;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-dump-bench";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "declares-huge.jpg").string();
    const std::string jpeg = DeclaringJpeg();
    std::ofstream(file, std::ios::binary).write(jpeg.data(), static_cast<long>(jpeg.size()));
    int status = 0;
    double peak = 0;
    const bool ran = RunDump(file, &status, &peak);
    std::filesystem::remove_all(folder);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "ruvimo-dump did not write the picture\n");
        return 1;
    }
    const int stride = (kWidth * 3 + 3) / 4 * 4;
    const double surface = static_cast<double>(stride) * kHeight;
    std::printf("ruvimo-dump of a %zu-byte JPEG declaring %d x %d: peak memory %.0f MB, "
                "surface %.0f MB, ratio %.2f (target <= 1.10)\n",
                jpeg.size(), kWidth, kHeight, peak / 1e6, surface / 1e6, peak / surface);
    return 0;
}
