// The program started on a folder of flat-coloured JPEG pictures, each told apart by its
// colour on the show's screen, with the show's clock driven by the test: the window timer is
// stopped once the show starts and each tick is sent by the test.
#pragma once

#include "catalog/file_entry.h"
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "slideshow/slide_seek.h"
#include "slideshow/slideshow.h"
#include "state/settings.h"
#include "state/slide_window.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class SlideshowTest : public ProgramTest {
  protected:
    // Shown when the screen is black, and when it shows none of the pictures.
    static constexpr const char* kBlack = "black";
    static constexpr const char* kOther = "?";

    // A flat picture of colour in a JPEG file of the home folder (c:\).
    void Picture(const std::string& name, COLORREF colour, int width = 40, int height = 30) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, FlatJpeg(colour, width, height));
        pictures_.emplace_back(name, colour);
    }
    void TextFile(const std::string& name) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, "some text");
    }

    static std::string FlatJpeg(COLORREF colour, int width, int height) {
        jpeg_test::Samples s{width, height, 3, {}};
        for (int i = 0; i < width * height; ++i)
            s.data.insert(s.data.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
        return jpeg_test::Compress(s, {.quality = 95});
    }

    // The show, started as the menu starts it, with its clock in the test's hands.
    void StartShow() {
        StartSlideshow();
        testdrv::Pump();
        if (SlideWindow)
            KillTimer(SlideWindow, 1);
    }

    void Tick() {
        SendMessageA(SlideWindow, WM_TIMER, 1, 0);
        testdrv::Pump();
    }

    // What the show's screen shows at its centre: the name of the picture of that colour.
    std::string Shown() {
        RECT client;
        GetClientRect(SlideWindow, &client);
        return NameOf(testdrv::Pixel(SlideWindow, client.right / 2, client.bottom / 2));
    }

    std::string NameOf(COLORREF c) {
        auto near = [c](COLORREF p) {
            return std::abs(GetRValue(c) - GetRValue(p)) <= 6 &&
                   std::abs(GetGValue(c) - GetGValue(p)) <= 6 &&
                   std::abs(GetBValue(c) - GetBValue(p)) <= 6;
        };
        if (near(RGB(0, 0, 0)))
            return kBlack;
        for (const auto& [name, colour] : pictures_)
            if (near(colour))
                return name;
        return kOther;
    }

    // Ticks until the show ends, at most limit times: what each tick left on the screen.
    std::vector<std::string> RunShow(int limit = 100) {
        std::vector<std::string> shown;
        while (SlideWindow && limit-- > 0) {
            Tick();
            if (SlideWindow)
                shown.push_back(Shown());
        }
        return shown;
    }

    // Start-up on a folder, count pictures a.jpg, b.jpg, ... and a text file.
    void StartOnPicturesAmongOthers(int count) {
        MakeDirectory("folder");
        for (int i = 0; i < count; ++i)
            Picture(std::string(1, static_cast<char>('a' + i)) + ".jpg", kColours[i]);
        TextFile("notes.txt");
        Start();
    }

    // Lets the view pane's background decode run to its end.
    static void WaitForDecode() {
        EXPECT_TRUE(testdrv::PumpUntil([] { return DecodeControl == Idle; }));
        StopDecode();
        testdrv::Pump();
    }

    std::vector<std::string> PictureNames() const {
        std::vector<std::string> names;
        for (const auto& picture : pictures_)
            names.push_back(picture.first);
        return names;
    }

    // The program's start-up; then a pause of one tick, so that each tick shows a slide.
    void Start() {
        ProgramTest::Start();
        Prefs.PauseLength = 1;
    }

    // Colours far apart, so that a decoded JPEG's colour names its picture.
    static constexpr COLORREF kColours[] = {
        RGB(220, 40, 40),  RGB(40, 200, 60),   RGB(40, 60, 220),  RGB(230, 220, 40),
        RGB(210, 50, 200), RGB(40, 210, 210),  RGB(240, 140, 30), RGB(120, 40, 160),
        RGB(128, 128, 90), RGB(250, 250, 250),
    };

    testdrv::MessageBoxScript boxes;
    std::vector<std::pair<std::string, COLORREF>> pictures_;
};
