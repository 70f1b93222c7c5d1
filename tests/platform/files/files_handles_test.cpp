// Old-style file handles and streams: reading, writing, seeking, and refusing everything that
// is not a regular file without waiting.
#include "platform/win_files.h"
#include "tests/driver/sandbox.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testdrv::Sandbox;

class FilesHandles : public ::testing::Test {
  protected:
    std::string Home(const std::string& name) const { return sandbox.Home() + "/" + name; }
    Sandbox sandbox;
};

TEST_F(FilesHandles, WriteSeekAndReadBack) {
    HFILE file = _lcreat("c:\\thumb", 0);
    ASSERT_NE(file, HFILE_ERROR);
    // Four zero bytes hold the place of a number that is filled in after the record. Going back to
    // 0 and writing 02 00 00 00 replaces them, so the file stays at 4 + 6 = 10 bytes.
    EXPECT_EQ(_lwrite(file, "\0\0\0\0", 4), 4u);
    EXPECT_EQ(_hwrite(file, "record", 6), 6);
    EXPECT_EQ(_llseek(file, 0, FILE_BEGIN), 0);
    EXPECT_EQ(_lwrite(file, "\x02\0\0\0", 4), 4u);
    EXPECT_EQ(_lclose(file), 0);
    // The length 10 has to be given, because a plain C string would end at the first zero byte.
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")), std::string("\x02\0\0\0record", 10));

    file = _lopen("c:\\THUMB", OF_READWRITE | OF_SHARE_DENY_NONE);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, 4), 4u);
    // After 4 bytes read, skipping 3 gives position 7 of 10. The next read asks for 16 and gets
    // the last 3 bytes, and the one after it gets 0, which means the end and not a failure.
    EXPECT_EQ(_llseek(file, 3, FILE_CURRENT), 7) << "a relative skip";
    EXPECT_EQ(_hread(file, buffer, 16), 3) << "a short read at the end";
    EXPECT_EQ(std::string(buffer, 3), "ord");
    EXPECT_EQ(_lread(file, buffer, 4), 0u);
    EXPECT_EQ(_llseek(file, 0, FILE_END), 10);
    EXPECT_EQ(_lwrite(file, "+", 1), 1u);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(Sandbox::ReadFile(Home("thumb")).size(), 11u);

    file = _lcreat("c:\\thumb", 0);
    EXPECT_EQ(_llseek(file, 0, FILE_END), 0) << "_lcreat truncates";
    _lclose(file);
}

TEST_F(FilesHandles, ReadOnlyHandlesDoNotWrite) {
    Sandbox::WriteFile(Home("photo.jpg"), "\xFF\xD8");
    HFILE file = _lopen("c:\\Photo.JPG", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    // _lwrite returns an unsigned count, so the failure value has to be cast to UINT before it can
    // be compared.
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
    _lclose(file);
    EXPECT_EQ(Sandbox::ReadFile(Home("photo.jpg")), "\xFF\xD8");
}

TEST_F(FilesHandles, HandlesNotIssuedOrClosedFail) {
    HFILE file = _lcreat("c:\\f", 0);
    ASSERT_NE(file, HFILE_ERROR);
    ASSERT_EQ(_lclose(file), 0);
    char byte;
    // The list holds a handle that was valid until it was closed, the numbers 0 to 2, which the
    // host uses for its standard streams, and a negative number. Passing them straight to the host
    // could act on a descriptor that belongs to someone else.
    for (HFILE bad : {file, 0, 1, 2, -5}) {
        EXPECT_EQ(_lread(bad, &byte, 1), static_cast<UINT>(HFILE_ERROR)) << bad;
        EXPECT_EQ(_hwrite(bad, "x", 1), HFILE_ERROR) << bad;
        EXPECT_EQ(_llseek(bad, 0, FILE_BEGIN), HFILE_ERROR) << bad;
        EXPECT_EQ(_lclose(bad), HFILE_ERROR) << bad;
    }
    file = _lopen("c:\\f", OF_READ);
    // The handle is open here, so the next three failures come from the argument alone: origin 7,
    // position -1 and length -1.
    EXPECT_EQ(_llseek(file, 0, 7), HFILE_ERROR) << "an unknown origin";
    EXPECT_EQ(_llseek(file, -1, FILE_BEGIN), HFILE_ERROR);
    EXPECT_EQ(_hread(file, &byte, -1), HFILE_ERROR);
    EXPECT_EQ(_lopen("c:\\f", 0x0F), HFILE_ERROR) << "an unknown access mode";
    _lclose(file);
}

// Every way of opening, each of which must fail at once on anything but a regular file.
const struct Opener {
    const char* name;
    // True for the openers that could change a file. The symbolic link test runs only these.
    bool writes;
    // Takes a program path and turns the two failure values, HFILE_ERROR and a null stream, into
    // one bool.
    std::function<bool(const char*)> opens;
} kOpeners[] = {
    {"_lopen read", false, [](const char* p) { return _lopen(p, OF_READ) != HFILE_ERROR; }},
    {"_lopen write", true, [](const char* p) { return _lopen(p, OF_WRITE) != HFILE_ERROR; }},
    {"_lcreat", true, [](const char* p) { return _lcreat(p, 0) != HFILE_ERROR; }},
    {"stream rb", false, [](const char* p) { return platform::OpenStream(p, "rb") != nullptr; }},
    {"stream wb", true, [](const char* p) { return platform::OpenStream(p, "wb") != nullptr; }},
    {"stream r+b", true, [](const char* p) { return platform::OpenStream(p, "r+b") != nullptr; }},
};

TEST_F(FilesHandles, OnlyRegularFilesOpenAndFifosNeverBlock) {
    ASSERT_EQ(mkdir(Home("dir").c_str(), 0755), 0);
    // Nobody holds the other end of this FIFO, so a plain blocking open would wait for ever and
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo(Home("fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(Home("readfifo").c_str(), 0644), 0);
    // A reader on this FIFO lets write opens succeed, so only the check of the opened
    // descriptor can refuse it.
    int reader = open(Home("readfifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The last path lies in a directory that does not exist, where the creating openers must fail
    // too.
    for (const Opener& opener : kOpeners)
        for (const char* path : {"c:\\dir", "c:\\fifo", "c:\\readfifo", "c:\\nodir\\x"})
            EXPECT_FALSE(opener.opens(path)) << opener.name << " " << path;
    close(reader);
    struct stat st;
    ASSERT_EQ(stat(Home("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left as it was";
}

TEST_F(FilesHandles, NothingIsWrittenThroughASymbolicLink) {
    Sandbox::WriteFile(Home("victim"), "keep");
    // The link's target is relative, so the host looks for it beside the link, in Home().
    ASSERT_EQ(symlink("victim", Home("link").c_str()), 0);
    for (const Opener& opener : kOpeners) {
        if (opener.writes) {
            EXPECT_FALSE(opener.opens("c:\\link")) << opener.name;
        }
    }
    // An open that followed the link and truncated would leave this file empty even though no byte
    // was written.
    EXPECT_EQ(Sandbox::ReadFile(Home("victim")), "keep");

    std::FILE* in = platform::OpenStream("c:\\LINK", "rb");
    ASSERT_NE(in, nullptr) << "reading follows links";
    // Zeroed and longer than the 4 bytes read, so the text is terminated for EXPECT_STREQ.
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, in), 4u);
    EXPECT_STREQ(text, "keep");
    std::fclose(in);
}

TEST_F(FilesHandles, StreamModesCreateTruncateAndAppend) {
    std::FILE* out = platform::OpenStream("c:\\Out.jpg", "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("first", out);
    std::fclose(out);
    // The name differs in case from the one created. If this made a second file, Out.jpg would
    // still hold only "first".
    out = platform::OpenStream("c:\\out.jpg", "ab");
    ASSERT_NE(out, nullptr);
    std::fputs("+more", out);
    std::fclose(out);
    EXPECT_EQ(Sandbox::ReadFile(Home("Out.jpg")), "first+more");
    out = platform::OpenStream("c:\\out.jpg", "w");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
    EXPECT_EQ(Sandbox::ReadFile(Home("Out.jpg")), "") << "truncated";

    // The file exists at this point, so none of these fails for want of a file: "wbx" fails
    // because the name is taken, the others because they are not accepted as modes.
    for (const char* mode : {"", "x", "rw", "wbx", "+r"})
        EXPECT_EQ(platform::OpenStream("c:\\out.jpg", mode), nullptr) << mode;
    EXPECT_EQ(platform::OpenStream("c:\\out.jpg", nullptr), nullptr);
    EXPECT_EQ(platform::OpenStream("c:\\missing.jpg", "rb"), nullptr);
}

} // namespace
