// The update with its pictures decoded ahead on worker threads writes the bytes of the
// update that loads every entry in turn, on real pictures and through fatal errors and their
// restarts.
#include "catalog/enter_directory.h"
#include "tests/decode/gif_writer.h"
#include "tests/decode/process_rerun.h"
#include "tests/decode/refused_threads.h"
#include "tests/thumbs/thumb_fixture.h"

#include <filesystem>

namespace {

using namespace thumb_test;
namespace fs = std::filesystem;

class ParallelPass : public ThumbTest {
  protected:
    // Every file below from, copied into the folder to of the home folder under a name made
    // of its path.
    void CopyFlat(const fs::path& from, const std::string& to) {
        fs::create_directories(Host(to));
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(from)) {
            if (!file.is_regular_file())
                continue;
            std::string name = fs::relative(file.path(), from).string();
            std::replace(name.begin(), name.end(), '/', '-');
            fs::copy_file(file.path(), Host(to + "/" + name));
        }
    }

    void WriteBoth(const std::string& name, const std::string& bytes) {
        for (const char* folder : {"seq", "par"})
            Write(std::string(folder) + "/" + name, bytes);
    }

    // In folder, with workers threads: a full update, then the fast updates a user would run
    // while each ends in a restart and the one before made progress (the first JPEG decode
    // after a restart skips the picture that failed; a JPEG with no record before it
    // forgets that). The "thumb" file after each.
    std::vector<std::string> Updates(const std::string& folder, int workers) {
        ThumbWorkers = workers;
        EnterDirectoryFromTop(("c:\\" + folder).c_str());
        testdrv::Pump();
        std::vector<std::string> files;
        bool restarted = FullUpdate();
        files.push_back(ThumbBytes(folder));
        while (restarted && (files.size() < 2 || files.back() != files[files.size() - 2])) {
            restarted = FastUpdate();
            files.push_back(ThumbBytes(folder));
        }
        return files;
    }

    std::string ThumbBytes(const std::string& folder) {
        return testdrv::Sandbox::ReadFile(Host(folder + "/" + kThumbFileName));
    }

    // The files of both ways, compared; the number of records the last one holds.
    std::int32_t CompareUpdates(const std::string& sequential, const std::string& parallel) {
        const std::vector<std::string> one = Updates(sequential, 0);
        const std::vector<std::string> other = Updates(parallel, 4);
        EXPECT_EQ(one.size(), other.size()) << sequential << ": the same restarts";
        for (std::size_t k = 0; k < std::min(one.size(), other.size()); ++k)
            EXPECT_TRUE(one[k] == other[k]) << sequential << ": update " << k << " differs";
        return Parse(one.back()).count;
    }

    void CompareOnPhotos();
};

TEST_F(ParallelPass, WritesTheBytesOfTheSequentialPassOnTheCorpusFolders) {
    const fs::path corpus = RUVIMO_CORPUS_DIR;
    if (!fs::exists(corpus))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    const char* folders[] = {"jpeg", "gif",  "bmp", "tga", "pnm", "ico",
                             "exe",  "tiff", "png", "jxl", "webp", "heif", "avif"};
    for (const char* folder : folders)
        for (const char* way : {"seq-", "par-"})
            CopyFlat(corpus / folder, way + std::string(folder));
    Start();
    for (const char* folder : folders) {
        const std::int32_t records =
            CompareUpdates("seq-" + std::string(folder), "par-" + std::string(folder));
        if (std::string(folder) == "jpeg") {
            EXPECT_GT(records, 20) << "most of the corpus's JPEG files have a record";
        }
    }
}

// Photos of every kind of JPEG file, between a GIF picture (whose palette an 8-bit display
// realises) and files that are none, and a truncated and a broken one.
void ParallelPass::CompareOnPhotos() {
    const std::string cut = PhotoJpeg(900, 600, 7);
    gif_test::GifFile gif;
    gif.width = 64;
    gif.height = 40;
    gif.globalColours = {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {250, 250, 10}};
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < 64 * 40; ++i)
        indices.push_back(static_cast<std::uint8_t>(i / 7 % 4));
    gif.codeSize = 2;
    gif.data = gif_test::Blocks(gif_test::Compress(indices, 2));
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"a-landscape.jpg", PhotoJpeg(1600, 1200, 1)},
        {"b-portrait.jpg", PhotoJpeg(1200, 1600, 2)},
        {"c-odd.jpg", PhotoJpeg(1601, 999, 3)},
        {"d-grey.jpg", PhotoJpeg(800, 600, 4, {1, false, 0})},
        {"e-cmyk.jpg", PhotoJpeg(600, 400, 5, {4, false, 0})},
        {"f-progressive.jpg", PhotoJpeg(1000, 700, 6, {3, true, 0})},
        {"g-colours.gif", gif_test::Bytes(gif)},
        {"g-restarts.jpg", PhotoJpeg(700, 1000, 8, {3, false, 2})},
        {"h-small.jpg", PhotoJpeg(30, 20, 9)},
        {"i-cut.jpg", cut.substr(0, cut.size() / 2)},
        {"j-broken.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x04zzzz", 10)},
        {"k-notes.txt", "words"},
        {"l-tall.jpg", PhotoJpeg(20, 3000, 10)},
        {"m-late.jpg", PhotoJpeg(1300, 900, 11)},
    };
    for (const char* folder : {"seq", "par", "seq/sub", "par/sub"})
        MakeDirectory(folder);
    for (const auto& file : files)
        WriteBoth(file.name, file.bytes);
    Start();
    EXPECT_EQ(CompareUpdates("seq", "par"), 12) << "every picture but the broken one";
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ParallelPass, WritesTheBytesOfTheSequentialPassOnAFolderOfPhotos) {
    CompareOnPhotos();
}

TEST_F(ParallelPass, WritesTheBytesOfTheSequentialPassOnAnEightBitDisplay) {
    if (RunsOnEightBitDisplay())
        CompareOnPhotos();
}

// Without threads to spare the update loads every entry itself, and the halftone reduction
// of a large picture does all its bands on the one thread.
TEST_F(ParallelPass, WithoutThreadsTheUpdateLoadsInTurnAndWritesTheSameBytes) {
    if (!RunsInProcessWith("THUMB_TEST_THREADS", "refused"))
        return;
    for (const char* folder : {"seq", "par"})
        MakeDirectory(folder);
    WriteBoth("a.jpg", PhotoJpeg(1400, 1000, 1));
    WriteBoth("b.jpg", PhotoJpeg(300, 200, 2));
    Start();
    ASSERT_TRUE(jpeg_test::RefuseNewThreads());
    EXPECT_EQ(CompareUpdates("seq", "par"), 2);
}

} // namespace
