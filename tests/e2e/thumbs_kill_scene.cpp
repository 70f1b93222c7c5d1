// The program killed during a full thumbnail update: the folder keeps the "thumb" file it
// had, byte for byte, and nothing else is left behind.
#include "tests/e2e/jpeg_files.h"
#include "tests/e2e/scene.h"
#include "tests/e2e/test_pictures.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kPhotos = 40;

std::string PhotoName(int i) {
    return "p" + std::to_string(i / 10) + std::to_string(i % 10) + ".jpg";
}

class E2eThumbnailsKilled : public Scene {
  protected:
    // Whether the program has the update's file open: "thumb" itself, or the unnamed file
    // that is to take its place.
    bool WritesTheThumbFile() const {
        std::error_code error;
        for (const auto& fd :
             fs::directory_iterator("/proc/" + std::to_string(program->Pid()) + "/fd", error)) {
            const std::string target = fs::read_symlink(fd.path(), error).string();
            if (target == HostPath("thumb") || target.rfind(HostPath("#"), 0) == 0)
                return true;
        }
        return false;
    }

    std::string Listing() const {
        std::string names;
        for (const auto& entry : fs::directory_iterator(sandbox.Home()))
            names += entry.path().filename().string() + " ";
        return names;
    }
};

// The old file as an update before left it: records of the folder's pictures, each of one
// colour, the count first.
std::string OldThumbFile() {
    std::string bytes = {static_cast<char>(kPhotos), 0, 0, 0};
    for (int i = 0; i < kPhotos; ++i) {
        std::string record(7172, static_cast<char>(i));
        record.replace(0, 260, (PhotoName(i) + std::string(260, '\0')).substr(0, 260));
        bytes += record;
    }
    return bytes;
}

TEST_F(E2eThumbnailsKilled, AKilledFullUpdateLeavesTheOldThumbnailsWhole) {
    const std::string photo = HostPath(PhotoName(0));
    ASSERT_TRUE(WriteJpeg(Landscape(3000, 2000), photo));
    for (int i = 1; i < kPhotos; ++i)
        fs::copy_file(photo, HostPath(PhotoName(i)));
    const std::string before = OldThumbFile();
    MakeFile("thumb", before);
    const std::string listed = Listing();
    ASSERT_NO_FATAL_FAILURE(Start());

    ChooseMenuItem(1, "Down"); // Features > Full thumbnail update
    Key("Return");
    ASSERT_TRUE(PollUntil([&] { return WritesTheThumbFile(); })) << "the update did not start";
    program->Kill();
    ASSERT_TRUE(program->WaitForExit(kPatience).has_value());

    EXPECT_TRUE(testdrv::Sandbox::ReadFile(HostPath("thumb")) == before)
        << "the thumbnails of the update before, byte for byte";
    EXPECT_EQ(Listing(), listed);
}

} // namespace
} // namespace e2e
