// Showing a 6000 x 4000 P6 and a 24-bit Targa picture: ConvertToJpeg and the view's decode of
// the temporary file to its last row, against cjpeg -quality 100 and djpeg's decode of the
// same file in the same run; and against cjpeg at the conversion's own settings (smoothing
// 25, baseline tables), which is the same work.
#include "bench/bench_timing.h"
#include "catalog/file_kind.h"
#include "decode/conversion/jpeg_conversion.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/surface/display_surface.h"
#include "platform/message_box_hook.h"
#include "shell/startup.h"
#include "state/settings.h"
#include "state/shell_state.h"
#include "state/view_state.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

constexpr int kWidth = 6000, kHeight = 4000, kRuns = 5;

// Smooth gradients with fine grain, as a photograph: red, green, blue of row y.
std::vector<char> PhotoRow(int y, unsigned& noise) {
    // The noise state comes in by reference and goes on from row to row, so a row's grain depends
    // on every row made before it: rows must be made in order from the top to give the same
    // picture again.
    std::vector<char> row(3 * kWidth);
    for (int x = 0; x < kWidth; ++x) {
        noise = noise * 1103515245u + 12345u;
        // Bits 16 to 18 of the state give a grain of 0 to 7. The same grain is added to red, green
        // and blue, so it varies the brightness, not the hue.
        const int grain = static_cast<int>((noise >> 16) & 7);
        row[3 * x] = static_cast<char>(128 + 100 * std::sin(x / 700.0 + y / 1100.0) / 1.2 + grain);
        row[3 * x + 1] = static_cast<char>(120 + 90 * std::cos(y / 500.0) / 1.1 + grain);
        row[3 * x + 2] = static_cast<char>(110 + 80 * std::sin((x + y) / 900.0) + grain);
    }
    return row;
}

// Starts from the same seed as WriteTarga and makes its rows in the same order, so both files hold
// the same picture in different formats.
void WritePpm(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << kWidth << ' ' << kHeight << "\n255\n";
    unsigned noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        const std::vector<char> row = PhotoRow(y, noise);
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
}

// Uncompressed true colour, no identifier or map, bottom row first: the Targa files
// identification takes.
void WriteTarga(const std::string& path) {
    // Sizes are stored low byte first: 6000 becomes 112, 23 (23 * 256 + 112) and 4000 becomes 160,
    // 15.
    const unsigned char header[18] = {0,
                                      0,
                                      2,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      kWidth & 0xFF,
                                      kWidth >> 8,
                                      kHeight & 0xFF,
                                      kHeight >> 8,
                                      24,
                                      0};
    // The whole picture, 72 MB of samples, is held in memory because the grain must be made from
    // the top row down while the file takes the bottom row first.
    std::vector<std::vector<char>> rows(kHeight);
    unsigned noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        rows[y] = PhotoRow(y, noise);
        // Targa stores blue, green, red, so the outer two samples of each pixel change places.
        for (int x = 0; x < kWidth; ++x)
            std::swap(rows[y][3 * x], rows[y][3 * x + 2]);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = kHeight - 1; y >= 0; --y)
        out.write(rows[y].data(), static_cast<std::streamsize>(rows[y].size()));
}

// The conversion, then the view's background decode at rate 1 until its last row is shown.
double Ours(const char* name, std::int32_t kind) {
    const Clock::time_point start = Clock::now();
    if (!ConvertToJpeg(name, kind))
        std::fprintf(stderr, "%s was not converted\n", name);
    StartJpegDecode(Shell.TempJpegPath);
    // Yielding instead of sleeping notices the end of the decode promptly, without a sleep's
    // length added to the time, and still offers the processor to other threads.
    while (DecodeControl == Running)
        std::this_thread::yield();
    // Taken before StopDecode, so that stopping is not counted.
    const double took = MillisecondsSince(start);
    StopDecode();
    return took;
}

// Times one shell command, start-up of the shell and both tools included. For photo.ppm, cjpeg
// writes photo.ppm.jpg beside it, replaced at each run, and djpeg decodes that to /dev/null, only
// if cjpeg succeeded. cjpeg does not recognise Targa input by itself, hence the -targa switch.
double Reference(const std::string& file, const std::string& cjpegOptions, bool targa) {
    const std::string jpeg = file + ".jpg";
    const std::string command = "cjpeg " + cjpegOptions + (targa ? " -targa" : "") + " -outfile '" +
                                jpeg + "' '" + file +
                                "' && djpeg -dct fast -nosmooth -outfile /dev/null '" + jpeg + "'";
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "cjpeg or djpeg failed\n");
    return MillisecondsSince(start);
}

// The runs alternate, so that a change in the machine's load meets all three alike.
void Compare(const std::string& folder, const char* name, std::int32_t kind, const char* label) {
    const std::string file = folder + "/" + name;
    const bool targa = kind == KindTarga;
    // Starting values far above any real time, so the first run replaces them.
    double reference = 1e30, same = 1e30, ours = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        reference = std::min(reference, Reference(file, "-quality 100", targa));
        same = std::min(same, Reference(file, "-quality 100 -smooth 25 -baseline", targa));
        // Ours gets the bare name, while the shell command needs the full path.
        ours = std::min(ours, Ours(name, kind));
    }
    std::printf("%s %dx%d: ConvertToJpeg and the view's decode %.1f ms; cjpeg -quality 100 and "
                "djpeg -dct fast -nosmooth %.1f ms, ratio %.2f (goal <= 1.10); with cjpeg at "
                "-smooth 25 -baseline as well %.1f ms, ratio %.2f\n",
                label, kWidth, kHeight, ours, reference, ours / reference, same, ours / same);
}

} // namespace

// The environment, the message box hook and both pictures are set up before StartProgram, so they
// are in place when the program starts. The pane can be measured only afterwards, and both
// comparisons need the program running, so the window is destroyed after them.
int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "ruvimo-conversion-bench";
    std::filesystem::create_directories(folder / "tmp");
    // The last argument 0 keeps a platform the caller has already chosen; the 1 in the calls below
    // replaces any earlier value.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("RUVIMO_DRIVES", ("c=" + folder.string() + ";z=/").c_str(), 1);
    setenv("RUVIMO_TMPDIR", (folder / "tmp").c_str(), 1);
    setenv("RUVIMO_WINDIR", (folder / "tmp").c_str(), 1);
    // Answers OK at once, so that no message box waits for a user during a timed run.
    platform::SetMessageBoxHook([](const std::string&, const std::string&, UINT) { return IDOK; });
    WritePpm((folder / "photo.ppm").string());
    WriteTarga((folder / "photo.tga").string());
    if (!StartProgram(GetModuleHandleA(nullptr), SW_SHOW, ""))
        return 1;
    GetClientRect(Shell.ViewPane, &View.PaneRect);
    ReportFlag = false;
    Prefs.RateMode = 1;
    Compare(folder.string(), "photo.ppm", KindPpm, "P6");
    Compare(folder.string(), "photo.tga", KindTarga, "24-bit Targa");
    DestroyWindow(Shell.MainWindow);
    std::filesystem::remove_all(folder);
    return 0;
}
