// Reading a 4000 x 2667 PCX picture, 256 colours and 24-bit: the PCX load against a plain
// run-length decode of the same file into memory in the same run (the file read whole, the
// runs stored into a buffer the size of the picture), and against ImageMagick 6's reading of
// it for comparison.
#include "bench/bench_timing.h"
#include "catalog/file_kind.h"
#include "decode/kind_loaders.h"
#include "decode/surface/display_surface.h"
#include "tools/headless_program.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using bench::BestOf;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 4000, kHeight = 2667, kRuns = 5;

// Stores value low byte first, taking two bytes from at; 3999, which is 0x0F9F, becomes 9F 0F. The
// string must already reach past at + 1, and bits above the sixteenth are dropped.
void PutWord(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Smooth bands with fine grain, so that runs are a few bytes long, as in a dithered picture.
std::uint8_t Sample(int x, int y, int plane) {
    const double wave = std::sin(x / (300.0 + 50 * plane) + y / 700.0);
    const int grain = (x * 7 + y * 13 + plane) % 11 < 3 ? 1 : 0;
    // The wave term runs from 10 to 190 and the grain adds at most 1, so a sample is at most 191.
    // That is below 0xC0, so no sample of this picture needs the count byte that Encode puts
    // before a single high value.
    return static_cast<std::uint8_t>((100 + 90 * wave) / 4 * 4 + grain);
}

// Run-length coding of one plane's line: a count byte, 0xC0 plus the run length, then the value.
// The bytes 5 5 5 200 become C3 05 C1 C8. A length of 0 gives an empty string.
std::string Encode(const std::uint8_t* line, int length) {
    std::string out;
    for (int i = 0; i < length;) {
        int n = 1;
        // The bound is tested before line[i + n] is read. A run stops at 63 because the count has
        // only the low six bits of its byte.
        while (i + n < length && n < 63 && line[i + n] == line[i])
            ++n;
        // A lone value from 0xC0 up would be read back as a count, so it is written as a run of
        // one; a lone smaller value goes out bare.
        if (n > 1 || line[i] >= 0xC0)
            out += static_cast<char>(0xC0 | n);
        out += static_cast<char>(line[i]);
        i += n;
    }
    return out;
}

// Builds the whole file in memory: a 128-byte header, the coded lines and, for one plane only, a
// palette at the end. planes is 1 for 256 colours or 3 for 24-bit.
void WritePcx(const std::string& path, int planes) {
    std::string file(128, '\0');
    file[0] = 10;
    file[1] = 5;
    file[2] = 1;
    file[3] = 8;
    // The header holds the last column and row, not the size: 3999 and 2666 here, counted from the
    // zeros left in the bytes before them.
    PutWord(file, 8, kWidth - 1);
    PutWord(file, 10, kHeight - 1);
    file[65] = static_cast<char>(planes);
    PutWord(file, 66, kWidth);
    std::vector<std::uint8_t> line(kWidth);
    for (int y = 0; y < kHeight; ++y)
        for (int p = 0; p < planes; ++p) {
            for (int x = 0; x < kWidth; ++x)
                line[static_cast<std::size_t>(x)] = Sample(x, y, p);
            // Each plane's line is coded on its own, so no run crosses from one plane or row into
            // the next.
            file += Encode(line.data(), kWidth);
        }
    if (planes == 1) {
        file += '\x0C';
        // A grey ramp of 256 three-byte colours: i = 0 to 2 give 0 and i = 765 to 767 give 255, so
        // a sample's value is also its grey level.
        for (int i = 0; i < 768; ++i)
            file += static_cast<char>(i / 3);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything is timed on it.
    std::ofstream(path, std::ios::binary).write(file.data(), static_cast<long>(file.size()));
}

// The least a reader must do: the file read whole, every run stored.
double PlainDecode(const std::string& path, int planes) {
    // The clock starts before the buffers are allocated, so their allocation and zeroing count in
    // the time along with the read.
    const Clock::time_point start = Clock::now();
    std::vector<char> file(std::filesystem::file_size(path));
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in || std::fread(file.data(), 1, file.size(), in) != file.size())
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
    if (in)
        std::fclose(in);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * planes);
    // Decoding starts after the header and ends when the picture is full, so the palette of the
    // one-plane file is never taken for pixels.
    std::size_t at = 128, done = 0;
    while (done < picture.size() && at < file.size()) {
        const auto b = static_cast<std::uint8_t>(file[at++]);
        if (b < 0xC0) {
            picture[done++] = b;
            continue;
        }
        // The low six bits are the count, so C3 05 stores three fives. The count is cut to the
        // room left, which keeps a run from writing past the picture.
        const std::size_t n = std::min<std::size_t>(b & 0x3F, picture.size() - done);
        std::memset(picture.data() + done, static_cast<std::uint8_t>(file[at++]), n);
        done += n;
    }
    const double took = MillisecondsSince(start);
    if (done != picture.size())
        std::fprintf(stderr, "the plain decode stopped early\n");
    return took;
}

// The time includes starting the shell and the converter. A failure is only reported on stderr;
// the time is returned all the same.
double ImageMagick(const std::string& path) {
    const std::string command = "convert-im6.q16 '" + path + "' ppm:/dev/null";
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "convert-im6.q16 failed\n");
    return MillisecondsSince(start);
}

// Writes the picture first, outside every timing, then takes the best of kRuns for each reader.
// The load gets the bare name, since the program was started on folder; the other two readers need
// the full path.
void Measure(const std::filesystem::path& folder, const char* name, int planes) {
    WritePcx((folder / name).string(), planes);
    const double ours = BestOf(kRuns, [&] {
        const Clock::time_point start = Clock::now();
        LoaderOf(KindPcx)->load(name, true);
        return MillisecondsSince(start);
    });
    if (Surface.header.biWidth != kWidth || Surface.header.biHeight != kHeight)
        std::fprintf(stderr, "the PCX load did not read %s\n", name);
    const double plain =
        BestOf(kRuns, [&] { return PlainDecode((folder / name).string(), planes); });
    const double im = BestOf(kRuns, [&] { return ImageMagick((folder / name).string()); });
    std::printf("ReadPcx %dx%d, %d bits: %.1f ms, plain decode in memory: %.1f ms, ratio %.2f "
                "(target <= 1.25); convert-im6.q16: %.1f ms, ratio %.2f\n",
                kWidth, kHeight, 8 * planes, ours, plain, ours / plain, im, ours / im);
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-pcx-bench";
    std::filesystem::create_directories(folder);
    HeadlessProgram program;
    if (!program.Start(folder)) {
        std::fprintf(stderr, "%s\n", program.Failure().c_str());
        return 1;
    }
    // The program has to be running before this, as Measure goes through its loader. The ratios
    // are only printed: a missed target does not change the exit status.
    Measure(folder, "colours.pcx", 1);
    Measure(folder, "true.pcx", 3);
    std::filesystem::remove_all(folder);
    return 0;
}
