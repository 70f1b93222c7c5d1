// Loading a 24-bit 6000 x 4000 BMP file (72 MB) through the load dispatcher, and the view's
// load from its start to the pane's first paint of the rows in view, each against reading the
// same bytes from the same file the way `cat FILE > /dev/null` does, in the same run.
#include "bench/against_reference.h"
#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "decode/bmp/bmp_reader.h"
#include "decode/load_picture.h"
#include "decode/row_sink.h"
#include "decode/surface/display_surface.h"
#include "tools/headless_program.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

// The benchmark writes its own picture, starts the program headless on the folder that holds it,
// and finds the picture's place in the entry table, because the load dispatcher is called with a
// table index and not a path. Each round then times one plain read and one load, and the least of
// each goes into the ratio. The display surface is examined only after the last round, so a
// picture that did not load ends in an error and not in a flattering time.
constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// Lowest byte first, whatever the machine's own byte order: 6000 in 4 bytes is 70 17 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i)));
}

// Headers, then bottom-up rows of a smooth photo-like pattern, blue, green, red.
void WriteBmp(const std::string& path) {
    // A row of 18000 bytes is already a multiple of 4, which BMP rows must be, so no padding is
    // written. Another width could need some.
    const std::uint32_t stride = kWidth * 3, size = stride * kHeight;
    std::string header = "BM";
    PutLittleEndian(header, 54 + size, 4);
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, 54, 4);
    // The 40-byte information header starts here, after 14 bytes of file header; together they are
    // the 54 given above as the offset of the pixels. A positive height means bottom-up rows.
    for (std::uint32_t field : {40u, std::uint32_t{kWidth}, std::uint32_t{kHeight}})
        PutLittleEndian(header, field, 4);
    PutLittleEndian(header, 1, 2);
    PutLittleEndian(header, 24, 2);
    for (std::uint32_t field : {0u, size, 2835u, 2835u, 0u, 0u})
        PutLittleEndian(header, field, 4);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    std::vector<char> row(stride);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The divisors keep the samples within a byte: (5999 + 3999) / 40, 3999 / 16 and 5999
            // / 24 are each 249.
            row[3 * x] = static_cast<char>((x + y) / 40);
            row[3 * x + 1] = static_cast<char>(y / 16);
            row[3 * x + 2] = static_cast<char>(x / 24);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
}

// Every byte of the file read through a 128 KiB buffer, as cat does.
double CatMilliseconds(const std::string& path) {
    // Static, so that the buffer is allocated once and before the clock starts.
    static std::vector<char> buffer(128 * 1024);
    const Clock::time_point start = Clock::now();
    const int fd = open(path.c_str(), O_RDONLY);
    while (read(fd, buffer.data(), buffer.size()) > 0) {
    }
    close(fd);
    return MillisecondsSince(start);
}

double LoadMilliseconds(int index) {
    const Clock::time_point start = Clock::now();
    LoadPicture(index, false);
    return MillisecondsSince(start);
}

// The view's sink, noting when it first copies rows into the pane.
class TimedSink : public RowSink {
  public:
    TimedSink() : RowSink(true) {}
    void RowsRead(RowBand band) override {
        if (!painted_)
            firstPaint_ = Clock::now();
        painted_ = true;
        RowSink::RowsRead(band);
    }
    bool Painted() const { return painted_; }
    Clock::time_point FirstPaint() const { return firstPaint_; }

  private:
    bool painted_ = false;
    Clock::time_point firstPaint_;
};

struct ViewLoad {
    double firstPaint = 1e30; // ms from the start of the load
    double whole = 1e30;      // ms to the whole picture shown
};

// The view's load as the dispatcher runs it for a BMP file: its kind from its first bytes,
// the reader into the sink that draws, the picture shown at the end.
ViewLoad TimeViewLoad(int index) {
    const char* path = Table.storage[index].FoundName;
    const Clock::time_point start = Clock::now();
    TimedSink sink;
    ByteSource file;
    if (SniffKind(path) != KindBmp || !file.Open(path) || !ReadBmp(file, sink).HoldsPicture())
        return {};
    sink.Show();
    const double whole = MillisecondsSince(start);
    if (!sink.Painted())
        return {1e30, whole};
    return {std::chrono::duration<double, std::milli>(sink.FirstPaint() - start).count(), whole};
}

// Gives -1 when no entry has the name; main asks only after the program has started.
int EntryNamed(const char* name) {
    for (int i = 0; i < Table.Count; ++i)
        if (std::string(Table.storage[i].Name) == name)
            return i;
    return -1;
}

} // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-bmp-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "photo.bmp").string();
    WriteBmp(file);
    HeadlessProgram program;
    const int index = program.Start(folder) ? EntryNamed("photo.bmp") : -1;
    if (index < 0) {
        std::fprintf(stderr, "the program did not start on %s\n", folder.c_str());
        return 1;
    }
    bench::Times times{1e30, 1e30};
    ViewLoad view;
    for (int i = 0; i < kRuns; ++i) {
        times.reference = std::min(times.reference, CatMilliseconds(file));
        times.ours = std::min(times.ours, LoadMilliseconds(index));
        const ViewLoad one = TimeViewLoad(index);
        view.firstPaint = std::min(view.firstPaint, one.firstPaint);
        view.whole = std::min(view.whole, one.whole);
    }
    const bool loaded = Surface.bits && Surface.header.biWidth == kWidth;
    const double megabytes = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    std::filesystem::remove_all(folder);
    if (!loaded) {
        std::fprintf(stderr, "the BMP file did not load\n");
        return 1;
    }
    char what[64];
    std::snprintf(what, sizeof what, "BMP load %dx%d 24-bit (%.0f MB)", kWidth, kHeight, megabytes);
    bench::PrintRatio(what, "reading its bytes as cat does", times, 2.00);
    bench::PrintRatio("the view's load of it to the pane's first paint",
                      "reading its bytes as cat does", {view.firstPaint, times.reference}, 0.50);
    std::printf("the whole picture shown: %.1f ms\n", view.whole);
    return 0;
}
