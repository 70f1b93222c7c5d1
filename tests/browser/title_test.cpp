/*
 * Checks when the main window's title gains the surface's width and height: the selected entry
 * must be a picture and both numbers must be above zero. Each case selects an entry, sets the
 * surface header by hand and calls UpdateTitle.
 */
#include "browser/title.h"
#include "catalog/enter_directory.h"
#include "tests/decode/surface_fixture.h"
#include "tests/program/program_fixture.h"

namespace {

using namespace surface_test;

class TitleSize : public ProgramTest {
  protected:
    void SetUp() override {
        MakeDirectory("Photos");
        // The scan lower-cases names, so this file is looked up and shown as sunset.jpg.
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/Photos/Sunset.JPG", kJpegBytes);
        testdrv::Sandbox::WriteFile(sandbox.Home() + "/Photos/notes.txt", "notes");
        Start();
        EnterDirectory("Photos");
        testdrv::Pump();
    }
};

struct TitleCase {
    const char* entry;
    int width, height;
    const char* title;
};

TEST_F(TitleSize, APictureEntryAddsTheSizeOfThePictureTheSurfaceHolds) {
    const TitleCase cases[] = {
        {"sunset.jpg", 640, 480, "c:\\photos\\sunset.jpg  Size: 640 X 480"},
        {"sunset.jpg", 0, 480, "c:\\photos\\sunset.jpg"}, // the surface holds no picture
        {"sunset.jpg", 640, 0, "c:\\photos\\sunset.jpg"},
        {"notes.txt", 640, 480, "c:\\photos\\notes.txt"},
        {"..", 640, 480, "c:\\photos\\.."},
    };
    for (const TitleCase& c : cases) {
        Table.CurrentIndex = EntryNamed(c.entry);
        // UpdateTitle works from this index, so the test stops if the entry is not in the table.
        ASSERT_GE(Table.CurrentIndex, 0) << c.entry;
        SetHeader(c.width, c.height, 24);
        UpdateTitle();
        EXPECT_EQ(testdrv::Title(Shell.MainWindow), c.title);
    }
}

} // namespace
