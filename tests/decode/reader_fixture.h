// The shared part of a picture reader's tests: fixture files written into the program's
// folder (c:\), loaded the way the program loads them, and the surface read back as colours.
// Each reader's tests add a small writer of their own format's files.
#pragma once

#include "catalog/directory_scan.h"
#include "catalog/directory_watcher.h"
#include "decode/load_failure.h"
#include "decode/load_picture.h"
#include "decode/surface/surface_ppm.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <cstdio>
#include <sstream>
#include <string>

class ReaderTest : public ProgramTest {
  protected:
    // The program started with a 400 x 300 view pane, and without its directory watcher:
    // the tests list the files they write themselves, and the watcher's rescan, coming at
    // any later pump, would load the current entry again behind their backs.
    void SetUp() override {
        Start();
        StopWatcher();
        surface_test::SizeViewPane(400, 300);
    }
    void TearDown() override {
        StopDecode();
        ProgramTest::TearDown();
    }

    // Writes a file into the program's folder and lists it.
    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/" + name, bytes);
        ScanDirectory();
    }

    // LoadPicture of the named entry, as the view's paint (displayNow) or another caller does.
    bool Load(const std::string& name, bool displayNow) {
        const int index = surface_test::EntryNamed(name.c_str());
        EXPECT_GE(index, 0) << name << " is not listed";
        return index >= 0 && LoadPicture(index, displayNow);
    }

    // The surface's picture as red, green, blue, top row first, whatever its depth; 0 x 0
    // when it holds none.
    static jpeg_test::Rgb Picture() {
        std::ostringstream out;
        jpeg_test::Rgb rgb;
        if (!WriteSurfacePpm(out))
            return rgb;
        std::istringstream in(out.str());
        std::string magic;
        int maxValue = 0;
        in >> magic >> rgb.width >> rgb.height >> maxValue;
        in.get();
        const std::string rest(std::istreambuf_iterator<char>(in), {});
        rgb.data.assign(rest.begin(), rest.end());
        return rgb;
    }

    // The texts of the boxes shown so far.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const testdrv::ShownBox& box : boxes.Shown())
            texts.push_back(box.text);
        return texts;
    }

    testdrv::MessageBoxScript boxes;
};
