/*
 * Checks which kind SniffKind gives a file, going by its first bytes and not by its name. Most
 * cases write a short byte string to the sandbox's home folder, seen as c:\, and pass the name to
 * SniffKind; the last test reads real pictures from a corpus mounted as d:\. Further tests cover
 * names that cannot be opened and the setting Opts.TodaysFormats, which is global and must be put
 * back by the test that changes it.
 */
#include "catalog/file_kind.h"

#include "platform/win_files.h"
#include "state/options.h"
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
    // Makes the bare names that Fixture returns resolve to the files it writes in the sandbox's
    // home.
    void SetUp() override { ASSERT_TRUE(SetCurrentDirectoryA("c:\\")); }

    // Writes the bytes to a file in the current directory and returns its name there.
    std::string Fixture(const std::string& bytes, const std::string& name = "probe") {
        testdrv::Sandbox::WriteFile(sandbox_.Home() + "/" + name, bytes);
        return name;
    }

    // The host's own path, for calls such as chmod that know nothing of drive letters.
    std::string HostPath(const std::string& name) const { return sandbox_.Home() + "/" + name; }

    testdrv::Sandbox sandbox_;
};

struct HeaderCase {
    const char* what;
    // A std::string and not a char pointer, as many headers contain zero bytes and their exact
    // length matters.
    std::string bytes;
    std::int32_t kind;
};

TEST_F(FileKindSniff, HeadersGiveTheirKinds) {
    using std::string_literals::operator""s;
    // The s suffix keeps the zero bytes: "\0\0\x02\0\0\0"s has six bytes, where a plain literal
    // converted to a string would end at its first zero and be empty. The short cases fix what
    // happens when a file ends early: 0, 0, 1 is read as 0, 0, 1, 0 and is an icon, whereas GI
    // lacks a letter of its signature and stays unknown. A cursor starts 0, 0, 2, 0, just like a
    // true-colour Targa, and so gets the Targa kind.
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
    // Each case overwrites the same file, "probe", so the name gives no hint and a differing
    // answer can come only from the bytes.
    for (const HeaderCase& c : cases)
        EXPECT_EQ(SniffKind(Fixture(c.bytes).c_str()), c.kind) << c.what;
}

// Today's formats, only where the classic tests find nothing, and only when shown.
TEST_F(FileKindSniff, TodaysFormatsAreTestedAfterTheClassicOnesAndOnlyWhenShown) {
    using std::string_literals::operator""s;
    // Some literals are split before "ftyp" because a hex escape takes every hex digit that
    // follows: "\x18ftyp" would be read as \x18f and then "typ". The last two cases fix the order
    // of the tests. A box length of 512 is stored as 0, 0, 2, 0, which the Targa test claims
    // before "ftyp" at offset 4 is looked at.
    const HeaderCase cases[] = {
        {"PNG", "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s, KindPng},
        {"PNG cut after 7 bytes", "\x89PNG\r\n\x1a"s, KindUnknown},
        {"WebP", "RIFF\x24\0\0\0WEBPVP8 "s, KindWebp},
        {"RIFF, not WebP", "RIFF\x24\0\0\0WAVEfmt "s, KindUnknown},
        {"TIFF, Intel order", "II*\0\x08\0\0\0"s, KindTiff},
        {"TIFF, Motorola order", "MM\0*\0\0\0\x08"s, KindTiff},
        {"BigTIFF", "II+\0\x08\0\0\0"s, KindTiff},
        {"BigTIFF, Motorola order", "MM\0+\0\x08\0\0"s, KindTiff},
        {"HEIC", "\0\0\0\x18" "ftypheic\0\0\0\0"s, KindHeif},
        {"HEIF image", "\0\0\0\x1c" "ftypmif1\0\0\0\0"s, KindHeif},
        {"AVIF", "\0\0\0\x20" "ftypavif\0\0\0\0"s, KindHeif},
        {"MP4 video", "\0\0\0\x20" "ftypisom\0\0\0\0"s, KindUnknown},
        {"JPEG XL stream", "\xff\x0a\xfa\x1f"s, KindJxl},
        {"JPEG XL container", "\0\0\0\x0c" "JXL \r\n\x87\n\0\0\0\x14"s, KindJxl},
        {"a box of 512 bytes reads as Targa first", "\0\0\x02\0ftypheic"s, KindTarga},
        {"ftyp at offset 4 after the icon test", "\0\0\x01\0ftypavif"s, KindIcons},
    };
    for (const HeaderCase& c : cases)
        EXPECT_EQ(SniffKind(Fixture(c.bytes).c_str()), c.kind) << c.what;
    Opts.TodaysFormats = 0;
    // This relies on the numbering: the kinds the setting hides lie above KindNoReader. With the
    // setting off PNG is expected as KindUnknown, while the case read as Targa keeps its kind.
    for (const HeaderCase& c : cases)
        EXPECT_EQ(SniffKind(Fixture(c.bytes).c_str()), c.kind > KindNoReader ? KindUnknown : c.kind)
            << c.what << ", not shown";
    // Opts outlives the test, so the setting is turned on again for those that follow.
    Opts.TodaysFormats = 1;
}

TEST_F(FileKindSniff, WhatCannotBeOpenedIsKindOne) {
    // A directory with a picture's extension shows that the name does not decide.
    std::filesystem::create_directory(HostPath("photo.jpg"));
    EXPECT_EQ(SniffKind("photo.jpg"), KindDirectory);
    EXPECT_EQ(SniffKind("c:\\photo.jpg"), KindDirectory);
    // A missing file gives the same value as a directory, so a caller cannot take KindDirectory as
    // proof that a directory exists.
    EXPECT_EQ(SniffKind("missing.gif"), KindDirectory);
}

TEST_F(FileKindSniff, FullNameAndReadOnlyFileIdentified) {
    // The fourth byte is E1 here and E0 in the header table, and both must give JPEG. The mixed
    // case of the name matters too: the file is asked for below as ro.jpg and RO.jpg.
    const std::string name = Fixture("\xFF\xD8\xFF\xE1", "Ro.JPG");
    ASSERT_EQ(chmod(HostPath(name).c_str(), 0444), 0);
    EXPECT_EQ(SniffKind("ro.jpg"), KindJpeg);
    EXPECT_EQ(SniffKind("c:\\RO.jpg"), KindJpeg);
}

TEST_F(FileKindSniff, UnreadableFileIsKindOne) {
    const std::string name = Fixture("GIF89a", "locked.gif");
    ASSERT_EQ(chmod(HostPath(name).c_str(), 0), 0);
    // Mode bits do not stop root from reading, so a real open finds out whether the file is
    // unreadable for this user before anything is expected of it.
    const int probe = open(HostPath(name).c_str(), O_RDONLY);
    if (probe >= 0) {
        close(probe);
        GTEST_SKIP() << "this user reads files of mode 000 (root), so none is unreadable";
    }
    // The bytes would give KindGif if they could be read; a failed open outweighs them.
    EXPECT_EQ(SniffKind(name.c_str()), KindDirectory);
}

struct CorpusCase {
    const char* path; // under the corpus folder
    std::int32_t kind;
};

TEST_F(FileKindSniff, CorpusFilesGiveTheirKinds) {
    const std::string corpus = RUVIMO_CORPUS_DIR;
    // The corpus is optional: without its folder the test is skipped, not failed.
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no picture corpus at " << corpus;
    // Maps a second drive, d:, to the corpus and names c: again so that the sandbox stays mapped.
    // The final 1 lets setenv replace a value already set.
    setenv("RUVIMO_DRIVES", ("c=" + sandbox_.Home() + ";d=" + corpus).c_str(), 1);
    // The real files repeat rules of the header tables: a run-length coded or colour-mapped Targa
    // is unknown, a .cur file counts as Targa, and a program or library counts as icons.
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
        {"pnm\\pillow\\courB08.pbm", KindPng}, // what its bytes say, whatever its name
        {"webp\\libwebp-test-data\\alpha_color_cache.webp", KindWebp},
        {"tiff\\libtiff\\tiff_with_subifd_chain.tif", KindTiff},
        {"jxl\\conformance\\grayscale\\input.jxl", KindJxl},
        {"avif\\libavif\\white_1x1.avif", KindHeif},
        {"heif\\exif-samples\\IMG_5195.HEIC", KindHeif},
    };
    for (const CorpusCase& c : cases)
        EXPECT_EQ(SniffKind(("d:\\" + std::string(c.path)).c_str()), c.kind) << c.path;
}

} // namespace
