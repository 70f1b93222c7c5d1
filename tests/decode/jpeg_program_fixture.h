// The program started on a folder of JPEG files, with its message boxes recorded and its
// restarts after fatal decoder errors run the way the message loop runs them.
#pragma once

#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_picture.h"
#include "shell/startup.h"
#include "state/browsing_state.h"
#include "state/restart_request.h"
#include "tests/decode/jpeg_fixture.h"
#include "tests/decode/surface_fixture.h"
#include "tests/driver/message_box_hook.h"
#include "tests/program/program_fixture.h"

#include <chrono>
#include <string>
#include <thread>

class JpegProgramTest : public ProgramTest {
  protected:
    void Write(const std::string& name, const std::string& bytes) {
        testdrv::Sandbox::WriteFile(Host(name), bytes);
    }
    std::string Host(const std::string& name) { return sandbox.Home() + "/" + name; }

    // Start-up on the written files, the first entry a plain file that shows nothing.
    void StartOnFiles() {
        Write("0.txt", "text");
        Start();
    }

    void MakeCurrent(const char* name) {
        Table.CurrentIndex = surface_test::EntryNamed(name);
        ASSERT_GE(Table.CurrentIndex, 0) << name;
    }

    bool Load(const char* name, bool displayNow) {
        MakeCurrent(name);
        return LoadPicture(Table.CurrentIndex, displayNow);
    }

    // Pumps the loop, restarting as the message loop does; answers how many restarts ran.
    // A picture reloaded after each restart would restart for ever: that fails at 5.
    int PumpRestarting() {
        int restarts = 0;
        while (restarts < 5) {
            try {
                testdrv::Pump();
                return restarts;
            } catch (const RestartRequest&) {
                ++restarts;
                RestartPoint();
            }
        }
        ADD_FAILURE() << "the restarts do not end";
        return restarts;
    }

    // The view's paint loads the entry, as when the user selects it.
    int ShowByPaint(const char* name) {
        MakeCurrent(name);
        Browse.LoadPending = true;
        InvalidateRect(Shell.ViewPane, nullptr, FALSE);
        return PumpRestarting();
    }

    // Lets a background decode run to its end, serving its message boxes.
    void WaitForDecode() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (DecodeControl != Idle && std::chrono::steady_clock::now() < limit) {
            testdrv::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(DecodeControl, Idle) << "the decode did not end";
        StopDecode();
        testdrv::Pump();
    }

    void TearDown() override {
        StopDecode();
        ProgramTest::TearDown();
    }

    testdrv::MessageBoxScript boxes;
};
