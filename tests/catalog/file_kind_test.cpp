/*
 * Checks that SniffKind tells a file's kind from its first bytes and not from its name. The tests
 * write short headers into a sandbox that serves as drive c:, or read a corpus of real files
 * mapped as drive d:. Up to four bytes decide, and a file too short for its format's mark is
 * unknown. A name that cannot be opened as a file gives KindDirectory, so that result alone does
 * not prove that a directory exists.
 */
#include "catalog/file_kind.h"

#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileKindSniff : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SetCurrentDirectoryA("c:\\")); }

    // Writes the bytes to a file in the current directory and returns its name there.
    std::string Fixture(const std::string& bytes, const std::string& name = "probe") {
        testdrv::Sandbox::WriteFile(sandbox_.Home() + "/" + name, bytes);
        return name;
    }

    // The sandbox's own path for a name, for calls such as chmod that know nothing of drive
    // letters.
    std::string HostPath(const std::string& name) const { return sandbox_.Home() + "/" + name; }

    testdrv::Sandbox sandbox_;
};

struct HeaderCase {
    const char* what;
    // A std::string and not a char pointer, because headers contain zero bytes.
    std::string bytes;
    std::int32_t kind;
};

TEST_F(FileKindSniff, HeadersGiveTheirKinds) {
    using std::string_literals::operator""s;
    // The s suffix keeps the full length of a literal: without it "\0\0\x02\0\0\0" would end at
    // its first zero and give an empty file. GIF needs all three letters, while 0, 0x11 is settled
    // by two bytes. A cursor begins 0, 0, 2, 0 just like a plain true-colour Targa, so it gets the
    // Targa kind, and an icon differs from both only in its third byte.
    const HeaderCase cases[] = {
        {"PCX version 5", "\x0A\x05\x01\x08"s, KindPcx},
        {"GIF", "GIF89a"s, KindGif},
        {"JPEG", "\xFF\xD8\xFF\xE0"s, KindJpeg},
        {"Targa, true colour", "\0\0\x02\0\0\0"s, KindTarga},
        {"BMP", "BM\x36\x60"s, KindBmp},
        {"PGM text", "P2\n#"s, KindPpm},
        {"PPM text", "P3\n1"s, KindPpm},
        {"PGM", "P5\n2"s, KindPpm},
        {"PPM", "P6\n#"s, KindPpm},
        {"MIDI", "MThd"s, KindNoReader},
        {"0, 0x11", "\0\x11\x22\x33"s, KindNoReader},
        {"program", "MZ\x90\0"s, KindIcons},
        {"icon", "\0\0\x01\0\x01\0"s, KindIcons},
        {"empty file", ""s, KindUnknown},
        {"three bytes GIF", "GIF"s, KindGif},
        {"two bytes GI", "GI"s, KindUnknown},
        {"two bytes 0, 0x11", "\0\x11"s, KindNoReader},
        {"three bytes 0, 0, 1: the missing byte counts as 0", "\0\0\x01"s, KindIcons},
        {"three bytes 0, 0, 2", "\0\0\x02"s, KindTarga},
        {"cursor", "\0\0\x02\0\x01\0"s, KindTarga},
        {"Targa with an identifier", "\x06\0\x02\0"s, KindUnknown},
        {"Targa with a colour map", "\0\x01\x01\0"s, KindUnknown},
        {"Targa, run-length coded", "\0\0\x0A\0"s, KindUnknown},
        {"Targa whose colour map starts at 1", "\0\0\x02\x01"s, KindUnknown},
        {"PCX version 3", "\x0A\x03\x01\x08"s, KindUnknown},
        {"PBM", "P1\n1"s, KindUnknown},
        {"PBM binary", "P4\n1"s, KindUnknown},
        {"lower-case bm", "bm\0\0"s, KindUnknown},
        {"two zero bytes", "\0\0"s, KindUnknown},
        {"text", "hello"s, KindUnknown},
    };
    // Every case writes the same file, probe, again. The returned name lives until the end of the
    // whole expression, so its c_str() stays valid during the call.
    for (const HeaderCase& c : cases)
        EXPECT_EQ(SniffKind(Fixture(c.bytes).c_str()), c.kind) << c.what;
}

TEST_F(FileKindSniff, WhatCannotBeOpenedIsKindOne) {
    // A directory with a picture's extension shows that the name has no say in the result.
    std::filesystem::create_directory(HostPath("photo.jpg"));
    EXPECT_EQ(SniffKind("photo.jpg"), KindDirectory);
    EXPECT_EQ(SniffKind("c:\\photo.jpg"), KindDirectory);
    EXPECT_EQ(SniffKind("missing.gif"), KindDirectory);
}

TEST_F(FileKindSniff, FullNameAndReadOnlyFileIdentified) {
    // Stored as Ro.JPG and then asked for in other cases. chmod needs the exact name, which
    // Fixture returns.
    const std::string name = Fixture("\xFF\xD8\xFF\xE1", "Ro.JPG");
    // An ordinary user may only read this file, so an open that also asked for write access would
    // fail.
    ASSERT_EQ(chmod(HostPath(name).c_str(), 0444), 0);
    EXPECT_EQ(SniffKind("ro.jpg"), KindJpeg);
    EXPECT_EQ(SniffKind("c:\\RO.jpg"), KindJpeg);
}

TEST_F(FileKindSniff, UnreadableFileIsKindOne) {
    const std::string name = Fixture("GIF89a", "locked.gif");
    ASSERT_EQ(chmod(HostPath(name).c_str(), 0), 0);
    // Tries the permission itself and does not test for a user number, since what matters is
    // whether mode 000 stops this process from reading.
    const int probe = open(HostPath(name).c_str(), O_RDONLY);
    if (probe >= 0) {
        // Closed before the skip, because GTEST_SKIP returns from the test.
        close(probe);
        GTEST_SKIP() << "this user reads files of mode 000 (root), so none is unreadable";
    }
    EXPECT_EQ(SniffKind(name.c_str()), KindDirectory);
}

struct CorpusCase {
    const char* path; // under the corpus folder
    std::int32_t kind;
};

TEST_F(FileKindSniff, CorpusFilesGiveTheirKinds) {
    const std::string corpus = RUVIMO_CORPUS_DIR;
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    // Must run before the first d: path is used. Drive c: keeps pointing at the sandbox, and the
    // final 1 replaces a value that is already set.
    setenv("RUVIMO_DRIVES", ("c=" + sandbox_.Home() + ";d=" + corpus).c_str(), 1);
    // The same rules on real files: run-length coding, a colour map or an identifier field makes a
    // Targa unknown, a cursor again reads as Targa, and programs and libraries both count as icon
    // holders.
    const CorpusCase cases[] = {
        {"jpeg\\generated-cjpeg\\cjpeg_wizard_baseline.jpg", KindJpeg},
        {"jpeg\\generated-cjpeg\\cjpeg_wizard_progressive.jpg", KindJpeg},
        {"gif\\pillow\\dispose_none.gif", KindGif},
        {"bmp\\bmpsuite-2.8\\g\\pal8.bmp", KindBmp},
        {"bmp\\bmpsuite-2.8\\g\\rgb24.bmp", KindBmp},
        {"pcx\\pillow\\pil184.pcx", KindPcx},
        {"pcx\\generated-netpbm\\netpbm_rose_1bit.pcx", KindPcx},
        {"pcx\\pillow\\hopper.dcx", KindUnknown},
        {"tga\\generated-im\\im_rose_24_raw.tga", KindTarga},
        {"tga\\generated-im\\im_rose_24_rle.tga", KindUnknown},
        {"tga\\generated-im\\im_rose_cmap_raw.tga", KindUnknown},
        {"tga\\pillow\\tga_id_field.tga", KindUnknown},
        {"pnm\\pillow\\hopper.ppm", KindPpm},
        {"pnm\\pillow\\hopper_8bit_plain.ppm", KindPpm},
        {"pnm\\pillow\\16_bit_binary.pgm", KindPpm},
        {"pnm\\pillow\\hopper_1bit_plain.pbm", KindUnknown},
        {"ico\\pillow\\hopper.ico", KindIcons},
        {"ico\\pillow\\deerstalker.cur", KindTarga},
        {"exe\\corkami\\tinygui.exe", KindIcons},
        {"exe\\corkami\\d_resource.dll", KindIcons},
    };
    for (const CorpusCase& c : cases)
        EXPECT_EQ(SniffKind(("d:\\" + std::string(c.path)).c_str()), c.kind) << c.path;
}

} // namespace
