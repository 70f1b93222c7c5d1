// The tests of the Targa and PPM conversion: picture files written into the program's folder,
// converted into the temporary JPEG file, and judged against the JPEG stream the conversion's
// own settings make of the samples the reader should have delivered, byte for byte.
#pragma once

#include "decode/conversion/jpeg_conversion.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_errors.h"
#include "decode/load_failure.h"
#include "state/shell_state.h"
#include "tests/decode/reader_fixture.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace conversion_test {

// What the conversion writes when its reader delivers exactly these samples: quality 100,
// baseline tables, smoothing 25.
inline std::string ExpectedJpeg(const jpeg_test::Samples& samples) {
    return jpeg_test::Compress(samples, {.quality = 100, .smoothing = 25});
}

inline jpeg_test::Samples Rgb(int width, int height, std::vector<std::uint8_t> data) {
    return {width, height, 3, std::move(data)};
}
inline jpeg_test::Samples Grey(int width, int height, std::vector<std::uint8_t> data) {
    return {width, height, 1, std::move(data)};
}

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

// The width and height in the SOF0 header of a JPEG stream; 0 x 0 without one.
inline std::pair<int, int> FrameSize(const std::string& jpeg) {
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos || frame + 9 > jpeg.size())
        return {0, 0};
    const auto u16 = [&jpeg](std::size_t at) {
        return static_cast<std::uint8_t>(jpeg[at]) << 8 | static_cast<std::uint8_t>(jpeg[at + 1]);
    };
    return {u16(frame + 7), u16(frame + 5)};
}

// A file and the samples its reader must deliver.
struct Decoding {
    const char* what;
    std::string bytes;
    jpeg_test::Samples expected;
};

// A file its reader refuses, the one message the user sees and, when given, the reason the
// load gives in words (for the picture dump).
struct Refusal {
    const char* what;
    std::string bytes;
    const char* message;
    const char* reason = nullptr;
};

} // namespace conversion_test

class ConversionTest : public ReaderTest {
  protected:
    std::string TempJpegHost() const {
        return sandbox.Root() + "/tmp/ruvimo-" + std::to_string(geteuid()) + "/targa.jpg";
    }
    std::string TempJpeg() const { return testdrv::Sandbox::ReadFile(TempJpegHost()); }

    // Writes the file and converts it as kind, with its messages shown as for the view's paint.
    bool Convert(const std::string& name, const std::string& bytes, std::int32_t kind) {
        Write(name, bytes);
        ReportFlag = true;
        const bool converted = ConvertToJpeg(name.c_str(), kind);
        ShowPendingLibraryMessage();
        return converted;
    }

    // Each file converts to exactly its samples, without a message.
    void ExpectConverted(std::span<const conversion_test::Decoding> cases, const std::string& name,
                         std::int32_t kind) {
        for (const conversion_test::Decoding& c : cases) {
            EXPECT_TRUE(Convert(name, c.bytes, kind)) << c.what;
            EXPECT_EQ(TempJpeg(), conversion_test::ExpectedJpeg(c.expected)) << c.what;
        }
        EXPECT_TRUE(NewBoxTexts().empty());
    }

    // Each file is refused with its one message and leaves no JPEG stream to show.
    void ExpectRefused(std::span<const conversion_test::Refusal> cases, const std::string& name,
                       std::int32_t kind) {
        for (const conversion_test::Refusal& c : cases) {
            ForgetLoadFailure(); // as each load does
            EXPECT_FALSE(Convert(name, c.bytes, kind)) << c.what;
            EXPECT_EQ(NewBoxTexts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(TempJpeg(), "") << c.what;
            if (c.reason) {
                EXPECT_EQ(LoadFailure(), c.reason) << c.what;
            }
        }
    }

    // The picture the JPEG path makes of the expected samples' stream.
    jpeg_test::Rgb Decoded(const jpeg_test::Samples& samples) {
        const std::string host = sandbox.Root() + "/expected.jpg";
        testdrv::Sandbox::WriteFile(host, conversion_test::ExpectedJpeg(samples));
        return jpeg_test::Djpeg(host, "-dct fast -nosmooth");
    }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> NewBoxTexts() {
        std::vector<std::string> texts = BoxTexts();
        texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(seen_));
        seen_ += texts.size();
        return texts;
    }

    // Lets a background decode run to its end, serving its message boxes.
    void WaitForDecode() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (DecodeControl == Running && std::chrono::steady_clock::now() < limit) {
            testdrv::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(DecodeControl, Running) << "the decode did not end";
        StopDecode();
        testdrv::Pump();
    }

  private:
    std::size_t seen_ = 0;
};
