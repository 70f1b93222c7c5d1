// The drive bar's buttons on a real X server: a click on a drive's button lists that drive's
// root from the top, and the keys go on working in the main window, which the click gives the
// focus back to.
#include "tests/e2e/list_rows.h"

#include <sys/stat.h>

namespace e2e {
namespace {

// Drives c:, d: and z:, a button of 20 pixels each from the left of the bar.
constexpr int kDriveButtonY = 10;
int DriveButtonX(int n) {
    return 20 * n + 10;
}

using E2eDriveBar = ListScene;

TEST_F(E2eDriveBar, ADriveButtonListsThatDrivesRootAndTheKeysGoOnWorking) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        MakeFile(name, name);
    const std::string driveD = AddDrive('d');
    ASSERT_EQ(mkdir((driveD + "/photos").c_str(), 0700), 0);
    for (const char* name : {"/on-d-1.txt", "/on-d-2.txt"})
        testdrv::Sandbox::WriteFile(driveD + name, name);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(TitleSoon("c:\\a.txt"));
    Keys("Down Down");
    ASSERT_TRUE(TitleSoon("c:\\c.txt"));

    Click(DriveButtonX(1), kDriveButtonY);
    EXPECT_TRUE(TitleSoon("d:\\photos")) << "the folder first, current";
    EXPECT_TRUE(RowsShowSoon({kGrey, kWhite, kWhite}, "d: from its first entry"));
    EXPECT_TRUE(RowHasTextSoon(2));
    EXPECT_TRUE(RowEmptySoon(3)) << "d: holds three entries";

    Key("Down");
    EXPECT_TRUE(TitleSoon("d:\\on-d-1.txt")) << "the main window has the keys";
    EXPECT_TRUE(RowsShowSoon({kWhite, kGrey, kWhite}, "one down on d:"));
    testdrv::Sandbox::WriteFile(driveD + "/on-d-3.txt", "later");
    EXPECT_TRUE(RowHasTextSoon(3)) << "the watcher follows the drive";

    Click(DriveButtonX(0), kDriveButtonY);
    EXPECT_TRUE(TitleSoon("c:\\a.txt")) << "c: from its first entry";
    EXPECT_TRUE(RowHasTextSoon(4));
    Key("Down");
    EXPECT_TRUE(TitleSoon("c:\\b.txt"));
}

} // namespace
} // namespace e2e
