// The program started on a folder of pictures, its thumbnail updates run from the menu the way
// the message loop runs them (a fatal decoder error restarts), and the "thumb" file read back.
#pragma once

#include "resources/resource_ids.h"
#include "shell/startup.h"
#include "state/restart_request.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"
#include "thumbs/thumb_loads.h"
#include "thumbs/thumb_record.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace thumb_test {

// A record as read back from the file.
struct Record {
    std::string name;
    std::vector<std::uint8_t> pixels;
};

// The count and the records the bytes hold whole.
struct ThumbContents {
    std::int32_t count = 0;
    std::vector<Record> records;
};

inline ThumbContents Parse(const std::string& bytes) {
    ThumbContents contents;
    if (bytes.size() < 4)
        return contents;
    std::memcpy(&contents.count, bytes.data(), 4);
    for (std::size_t at = 4; at + kThumbRecordBytes <= bytes.size(); at += kThumbRecordBytes) {
        const char* name = bytes.data() + at;
        const auto* pixels = reinterpret_cast<const std::uint8_t*>(name + kThumbNameBytes);
        contents.records.push_back(
            Record{std::string(name, strnlen(name, kThumbNameBytes)),
                   std::vector<std::uint8_t>(pixels, pixels + kThumbPixelBytes)});
    }
    return contents;
}

// Pixel (x, y) of a record, y = 0 at the top, as a colour.
inline COLORREF RecordPixel(const Record& record, int x, int y) {
    const std::uint8_t* p = record.pixels.data() + (kThumbSide - 1 - y) * kThumbSide * 3 + x * 3;
    return RGB(p[2], p[1], p[0]);
}

// The bytes of a record: name, zeros after it, pixels of one colour.
inline std::string RecordBytes(std::string_view name, COLORREF colour) {
    std::string bytes(kThumbRecordBytes, '\0');
    bytes.replace(0, name.size(), name);
    for (int i = 0; i < kThumbSide * kThumbSide; ++i) {
        char* p = bytes.data() + kThumbNameBytes + 3 * i;
        p[0] = static_cast<char>(GetBValue(colour));
        p[1] = static_cast<char>(GetGValue(colour));
        p[2] = static_cast<char>(GetRValue(colour));
    }
    return bytes;
}

// A file claiming count records, followed by the given bytes.
inline std::string ThumbFileOf(std::int32_t count, const std::string& records) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &count, 4);
    return bytes + records;
}

// A JPEG of one colour throughout.
inline std::string SolidJpeg(int width, int height, std::uint8_t red, std::uint8_t green,
                             std::uint8_t blue) {
    jpeg_test::Samples s{width, height, 3, {}};
    for (int i = 0; i < width * height; ++i)
        s.data.insert(s.data.end(), {red, green, blue});
    return jpeg_test::Compress(s, {.quality = 95});
}

// A photo-like JPEG: smooth gradients with fine grain, of 1 (grey), 3 or 4 (CMYK) components,
// progressive or with restart markers when asked.
struct PhotoOptions {
    int components = 3;
    bool progressive = false;
    int restartRows = 0;
};

inline std::string PhotoJpeg(int width, int height, unsigned seed, PhotoOptions options = {}) {
    jpeg_test::Samples s{width, height, options.components, {}};
    s.data.reserve(static_cast<std::size_t>(width) * height * options.components);
    unsigned noise = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < options.components; ++c) {
                noise = noise * 1103515245u + 12345u;
                const double wave = std::sin((x + 37.0 * c + seed) / (90.0 + 40 * c)) +
                                    std::cos((y - 11.0 * c) / (70.0 + seed % 50));
                s.data.push_back(static_cast<std::uint8_t>(128 + 55 * wave + (noise >> 16) % 9));
            }
    return jpeg_test::Compress(
        s, {.quality = 88, .progressive = options.progressive, .restartRows = options.restartRows});
}

class ThumbTest : public ProgramTest {
  protected:
    void SetUp() override { ThumbWorkers = 4; }
    void TearDown() override {
        ThumbWorkers = savedWorkers_;
        ProgramTest::TearDown();
    }

    std::string Host(const std::string& name) { return sandbox.Home() + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(Host(name), bytes);
    }
    std::string ThumbBytes() { return testdrv::Sandbox::ReadFile(Host(kThumbFileName)); }
    ThumbContents Thumbs() { return Parse(ThumbBytes()); }

    // A menu command as the user gives it, the restart after a fatal decoder error as the
    // message loop runs it; answers whether a restart ran.
    bool RunCommand(int command) {
        try {
            SendMessageA(Shell.MainWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
            testdrv::Pump();
            return false;
        } catch (const RestartRequest&) {
            RestartPoint();
            testdrv::Pump();
            return true;
        }
    }
    bool FullUpdate() { return RunCommand(CmdFullThumbUpdate); }
    bool FastUpdate() { return RunCommand(CmdFastThumbUpdate); }

    testdrv::MessageBoxScript boxes;

  private:
    int savedWorkers_ = ThumbWorkers;
};

} // namespace thumb_test
