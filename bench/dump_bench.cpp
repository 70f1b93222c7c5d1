// The memory ruvimo-dump needs for a tiny JPEG file that declares a huge picture: the
// display surface must be the only copy of the picture it holds, so its peak memory is
// compared with the surface's size in the same run. And what a tiny Targa file that declares
// a huge picture costs, against a one-pixel Targa file: its cost must follow the file.
#include "tools/jpeg_writer.h"

#include <algorithm>
#include <chrono>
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

// Runs the dump to its end; its exit status, peak resident memory in bytes and wall time in
// milliseconds.
bool RunDump(const std::string& file, int* status, double* peakBytes, double* ms = nullptr) {
    std::string program = RUVIMO_DUMP, out = "/dev/null";
    char* argv[] = {program.data(), const_cast<char*>(file.c_str()), out.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    rusage usage{};
    if (wait4(pid, status, 0, &usage) != pid)
        return false;
    *peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    if (ms)
        *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    return true;
}

bool Wrote(bool ran, int status) {
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WriteFile(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// An uncompressed 16-bit Targa header declaring width x height, and the pixel bytes given.
std::string Targa(int width, int height, const std::string& pixels) {
    std::string b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int v : {width, height})
        b += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    b += {16, 0}; // bits per pixel, bottom-up
    return b + pixels;
}

bool MeasureJpeg(const std::filesystem::path& folder) {
    const std::string file = (folder / "declares-huge.jpg").string();
    const std::string jpeg = DeclaringJpeg();
    WriteFile(file, jpeg);
    int status = 0;
    double peak = 0;
    if (!Wrote(RunDump(file, &status, &peak), status)) {
        std::fprintf(stderr, "ruvimo-dump did not write the picture\n");
        return false;
    }
    const int stride = (kWidth * 3 + 3) / 4 * 4;
    const double surface = static_cast<double>(stride) * kHeight;
    std::printf("ruvimo-dump of a %zu-byte JPEG declaring %d x %d: peak memory %.0f MB, "
                "surface %.0f MB, ratio %.2f (target <= 1.10)\n",
                jpeg.size(), kWidth, kHeight, peak / 1e6, surface / 1e6, peak / surface);
    return true;
}

// Best of five runs of each; a run is mostly the program's start-up.
bool MeasureTarga(const std::filesystem::path& folder) {
    const std::string lying = (folder / "declares-huge.tga").string();
    const std::string small = (folder / "one-pixel.tga").string();
    WriteFile(lying, Targa(7432, 37969, std::string(11, '\x11')));
    WriteFile(small, Targa(1, 1, std::string(2, '\x11')));
    double peak[2] = {1e30, 1e30}, ms[2] = {1e30, 1e30};
    for (int run = 0; run < 5; ++run)
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            double p = 0, t = 0;
            if (!Wrote(RunDump(i == 0 ? lying : small, &status, &p, &t), status)) {
                std::fprintf(stderr, "ruvimo-dump did not write the Targa picture\n");
                return false;
            }
            peak[i] = std::min(peak[i], p);
            ms[i] = std::min(ms[i], t);
        }
    std::printf("ruvimo-dump of a 29-byte Targa declaring 7432 x 37969 / of a one-pixel one: "
                "peak memory %.0f / %.0f MB, ratio %.2f (target <= 1.10); time %.0f / %.0f ms, "
                "ratio %.2f (target <= 2.00)\n",
                peak[0] / 1e6, peak[1] / 1e6, peak[0] / peak[1], ms[0], ms[1], ms[0] / ms[1]);
    return true;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-dump-bench";
    std::filesystem::create_directories(folder);
    const bool measured = MeasureJpeg(folder) && MeasureTarga(folder);
    std::filesystem::remove_all(folder);
    return measured ? 0 : 1;
}
