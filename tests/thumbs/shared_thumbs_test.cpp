#include "catalog/directory_scan.h"
#include "decode/png/png_writer.h"
#include "state/options.h"
#include "tests/decode/gif_writer.h"
#include "tests/thumbs/thumb_fixture.h"
#include "thumbs/shared_thumb_key.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace thumb_test;

struct NameCase {
    const char* host;
    const char* uri;
    const char* name;
};

// The URIs as the desktop's own file layer writes them for these paths, and their MD5s.
TEST(SharedThumbNames, AFileIsNamedByTheMd5OfItsUriAsTheDesktopWritesIt) {
    const NameCase cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png",
         "c6ee772d9e49320e97ec29a7eb5b1697.png"},
        {"/tmp/a b/c d.jpg", "file:///tmp/a%20b/c%20d.jpg", "fe5e3d2b761680cd6250627ba153fdb2.png"},
        {"/tmp/\xC3\xA9t\xC3\xA9/\xC3\xBC.jpg", "file:///tmp/%C3%A9t%C3%A9/%C3%BC.jpg",
         "4c707af023a67646aa32ac10e4e1e78c.png"},
        {"/x/photo (1)!$&'*+,=:@;#?%.jpg", "file:///x/photo%20(1)!$&'*+,=:@%3B%23%3F%25.jpg",
         "54e3b017758c4dea1a87bce5fa3b4fa4.png"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(FileUri(c.host), c.uri) << c.host;
        EXPECT_EQ(SharedThumbName(c.uri), c.name) << c.host;
    }
}

// What the peer script (PIL) or a shell command prints.
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Peer(const std::string& arguments) {
    return Output("/usr/bin/python3 " RUVIMO_SOURCE_DIR "/tests/thumbs/shared_thumb_peer.py " +
                  arguments + " 2>&1");
}

int ModeOf(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::int64_t MTimeOf(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 ? st.st_mtim.tv_sec : -1;
}

void SetMTime(const std::string& host, std::int64_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, host.c_str(), times, 0), 0);
}

// A PNG of one colour with the given text chunks.
std::string SolidPng(std::uint32_t width, std::uint32_t height, COLORREF colour,
                     const std::vector<PngText>& text) {
    std::vector<std::uint8_t> rgba;
    for (std::uint32_t i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour), 255});
    const std::vector<std::uint8_t> png = EncodePng(rgba, width, height, text);
    return std::string(png.begin(), png.end());
}

// A 30 x 20 GIF of one colour.
std::string SmallGif() {
    gif_test::GifFile gif;
    gif.width = 30;
    gif.height = 20;
    gif.globalColours = {{0, 0, 0}, {10, 200, 30}, {0, 0, 0}, {0, 0, 0}};
    gif.codeSize = 2;
    gif.data = gif_test::Blocks(gif_test::Compress(std::vector<std::uint8_t>(30 * 20, 1), 2));
    return gif_test::Bytes(gif);
}

constexpr COLORREF kRed = RGB(250, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);

bool Near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 6 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 6 && std::abs(GetBValue(a) - GetBValue(b)) <= 6;
}

class SharedThumbs : public ThumbTest {
  protected:
    void SetUp() override {
        ThumbTest::SetUp();
        setenv("XDG_CACHE_HOME", (sandbox.Root() + "/cache").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CACHE_HOME");
        Opts = Options{};
        ThumbTest::TearDown();
    }

    std::string Cache(const std::string& folder) {
        return sandbox.Root() + "/cache/thumbnails/" + folder;
    }
    std::string Uri(const std::string& picture) { return FileUri(Host(picture)); }
    // The picture's file in a folder of the cache.
    std::string CacheFile(const std::string& folder, const std::string& picture) {
        return Cache(folder) + "/" + SharedThumbName(Uri(picture));
    }
    std::string MTime(const std::string& picture) { return std::to_string(MTimeOf(Host(picture))); }
    std::vector<PngText> KeysOf(const std::string& picture) {
        return {{"Thumb::URI", Uri(picture)}, {"Thumb::MTime", MTime(picture)}};
    }
    void PutInCache(const std::string& folder, const std::string& picture,
                    const std::string& bytes) {
        std::filesystem::create_directories(Cache(folder));
        testdrv::Sandbox::WriteFile(CacheFile(folder, picture), bytes);
    }
    // How PIL finds the picture's thumbnail in a folder of the cache.
    std::string PeerCheck(const std::string& folder, const std::string& picture, int side) {
        return Peer("check " + Quoted(CacheFile(folder, picture)) + " " + Quoted(Uri(picture)) +
                    " " + MTime(picture) + " " + std::to_string(side));
    }
    // The PNG files in the cache, at any depth.
    std::size_t FilesInCache() {
        std::size_t files = 0;
        if (std::filesystem::exists(Cache("")))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(Cache("")))
                files += entry.is_regular_file() && entry.path().extension() == ".png" ? 1 : 0;
        return files;
    }
    // The centre of the record of the first picture, and the first row the picture covers.
    const Record& OnlyRecord() {
        contents_ = Thumbs();
        EXPECT_EQ(contents_.records.size(), 1u);
        if (contents_.records.empty())
            contents_.records.push_back(Record{"", std::vector<std::uint8_t>(kThumbPixelBytes)});
        return contents_.records.front();
    }
    int FirstPictureRow(const Record& record) {
        for (int y = 0; y < kThumbSide; ++y)
            if (!Near(RecordPixel(record, kThumbSide / 2, y), kGrey))
                return y;
        return -1;
    }

  private:
    ThumbContents contents_;
};

class SharedThumbWrites : public SharedThumbs, public testing::WithParamInterface<int> {};

// Both ways an update loads: pictures decoded ahead on workers, and each in turn on the
// interface thread (a GIF always is).
TEST_P(SharedThumbWrites, AnUpdateWritesBothSizesThatAnotherProgramFindsValid) {
    ThumbWorkers = GetParam();
    const std::string photo = "\xC3\xA9t\xC3\xA9 photo (1).jpg";
    Write(photo, SolidJpeg(600, 400, 250, 0, 0));
    Write("small.gif", SmallGif());
    Start();
    Opts.SharedThumbs = 0;
    FullUpdate();
    const std::string classic = ThumbBytes();
    EXPECT_EQ(FilesInCache(), 0u);
    Opts.SharedThumbs = 1;
    FullUpdate();
    EXPECT_EQ(ThumbBytes(), classic); // the records are the pictures' own as before

    EXPECT_EQ(PeerCheck("large", photo, 256), "valid 256 171");
    EXPECT_EQ(PeerCheck("normal", photo, 128), "valid 128 85");
    EXPECT_EQ(PeerCheck("large", "small.gif", 256), "valid 30 20"); // never enlarged
    EXPECT_EQ(PeerCheck("normal", "small.gif", 128), "valid 30 20");
    EXPECT_EQ(FilesInCache(), 4u);
    for (const char* folder : {"", "/large", "/normal"})
        EXPECT_EQ(ModeOf(Cache(folder)), 0700) << folder;
    for (const char* folder : {"large", "normal"})
        for (const std::string& picture : {photo, std::string("small.gif")})
            EXPECT_EQ(ModeOf(CacheFile(folder, picture)), 0600) << folder << " " << picture;
}

// A photo is decoded reduced for its record, yet never below its large thumbnail's 256 pixels:
// 1024 x 512 at the library's 2/8, whose 256 x 128 pixels are that thumbnail as they are.
TEST_P(SharedThumbWrites, APhotoIsDecodedNoSmallerThanItsLargeThumbnail) {
    ThumbWorkers = GetParam();
    Write("photo.jpg", PhotoJpeg(1024, 512, 3));
    Start();
    Opts.SharedThumbs = 1;
    FullUpdate();
    const jpeg_test::Rgb large =
        jpeg_test::PnmOutput("pngtopnm " + Quoted(CacheFile("large", "photo.jpg")));
    ASSERT_EQ(large.width, 256);
    EXPECT_TRUE(large == jpeg_test::Djpeg(Host("photo.jpg"), "-dct fast -nosmooth -scale 2/8"));
}

INSTANTIATE_TEST_SUITE_P(Workers, SharedThumbWrites, testing::Values(4, 0));

// The desktop's thumbnailer writes the pixels, its thumbnail factory adds the keys; the record
// is then that thumbnail reduced as a picture of its size is, and the photo is not decoded.
TEST_F(SharedThumbs, AThumbnailADesktopThumbnailerMadeIsUsedInsteadOfThePicture) {
    ASSERT_EQ(access("/usr/bin/gdk-pixbuf-thumbnailer", X_OK), 0) << "libgdk-pixbuf2.0-bin";
    Write("photo.jpg", SolidJpeg(600, 400, 250, 0, 0));
    const std::string other = sandbox.Root() + "/other.png";
    testdrv::Sandbox::WriteFile(other, SolidPng(600, 400, kGreen, {}));
    Start();
    struct Case {
        const char* folder;
        int size;
        int firstRow; // of the picture in the record: 48 x 32 from 256 x 171, 48 x 31 from 128 x 85
    };
    for (const Case& c : {Case{"large", 256, 8}, Case{"normal", 128, 8}}) {
        std::filesystem::remove_all(Cache(""));
        std::filesystem::create_directories(Cache(c.folder));
        const std::string thumb = CacheFile(c.folder, "photo.jpg");
        Output("/usr/bin/gdk-pixbuf-thumbnailer -s " + std::to_string(c.size) + " " +
               Quoted(other) + " " + Quoted(thumb));
        ASSERT_EQ(Peer("keys " + Quoted(thumb) + " " + Quoted(Uri("photo.jpg")) + " " +
                       MTime("photo.jpg")),
                  "done");
        FullUpdate();
        const Record& record = OnlyRecord();
        EXPECT_TRUE(Near(RecordPixel(record, 24, 24), kGreen)) << c.folder;
        EXPECT_EQ(FirstPictureRow(record), c.firstRow) << c.folder;
        EXPECT_EQ(FilesInCache(), 1u) << c.folder; // nothing decoded, nothing written
    }
}

// Each file in the cache that is not the photo's valid thumbnail is passed over: the photo is
// decoded (a red record) and its thumbnails written anew.
TEST_F(SharedThumbs, ACachedThumbnailThatIsNotValidIsPassedOver) {
    Write("photo.jpg", SolidJpeg(600, 400, 250, 0, 0));
    Start();
    const std::vector<PngText> keys = KeysOf("photo.jpg");
    const std::string valid = SolidPng(256, 171, kGreen, keys);
    std::string damaged = valid;
    damaged[damaged.size() / 2] ^= 0x5A; // inside the image data: its checksum fails
    struct Case {
        const char* what;
        const char* folder;
        std::string bytes;
    };
    const Case cases[] = {
        {"stale", "large",
         SolidPng(256, 171, kGreen,
                  {keys[0], {"Thumb::MTime", std::to_string(MTimeOf(Host("photo.jpg")) - 1)}})},
        {"another file's", "large",
         SolidPng(256, 171, kGreen, {{"Thumb::URI", Uri("other.jpg")}, keys[1]})},
        {"without keys", "large", SolidPng(256, 171, kGreen, {})},
        {"damaged", "large", damaged},
        {"cut short", "large", valid.substr(0, valid.size() - 40)},
        {"not a PNG", "large", "GIF89a and more"},
        {"too large for large", "large", SolidPng(257, 100, kGreen, keys)},
        {"too large for normal", "normal", SolidPng(200, 129, kGreen, keys)},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Cache(""));
        PutInCache(c.folder, "photo.jpg", c.bytes);
        FullUpdate();
        EXPECT_TRUE(Near(RecordPixel(OnlyRecord(), 24, 24), kRed)) << c.what;
        EXPECT_EQ(PeerCheck("large", "photo.jpg", 256), "valid 256 171") << c.what;
        EXPECT_EQ(PeerCheck("normal", "photo.jpg", 128), "valid 128 85") << c.what;
    }
}

// The note is an empty PNG with the two keys; while it holds, the file is not read again (here
// it has become a picture since, under the same time), and it gets no record, as a file that
// fails to load never does.
TEST_F(SharedThumbs, AFailureIsNotedAndTheFileNotReadAgainWhileItIsUnchanged) {
    Write("0.txt", "words"); // shown first, so that start-up does not load the JPEG
    Write("bad.jpg", std::string("\xFF\xD8\xFF\xE0") + std::string(200, '\x11'));
    Start();
    FullUpdate();
    EXPECT_TRUE(Thumbs().records.empty());
    const std::string note = "fail/ruvimo-" RUVIMO_VERSION;
    EXPECT_EQ(PeerCheck(note, "bad.jpg", 1), "valid 1 1");
    EXPECT_EQ(ModeOf(CacheFile(note, "bad.jpg")), 0600);
    EXPECT_EQ(ModeOf(Cache("fail")), 0700);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("large", "bad.jpg")));

    const std::int64_t then = MTimeOf(Host("bad.jpg"));
    Write("bad.jpg", SolidJpeg(600, 400, 250, 0, 0));
    SetMTime(Host("bad.jpg"), then);
    FullUpdate();
    EXPECT_TRUE(Thumbs().records.empty());
    FastUpdate();
    EXPECT_TRUE(Thumbs().records.empty());

    SetMTime(Host("bad.jpg"), then + 10);
    FullUpdate();
    EXPECT_TRUE(Near(RecordPixel(OnlyRecord(), 24, 24), kRed));
    EXPECT_EQ(PeerCheck("large", "bad.jpg", 256), "valid 256 171");
}

// The conversion's JPEG lives in the temporary folder, and the cache's own files would only
// make thumbnails of thumbnails: pictures there get records, but nothing in the cache.
TEST_F(SharedThumbs, PicturesInTheTemporaryFolderAndInTheCacheAreNotShared) {
    Write("photo.jpg", SolidJpeg(600, 400, 250, 0, 0));
    Start();
    FullUpdate();
    ASSERT_EQ(FilesInCache(), 2u);
    const std::string temp = sandbox.Root() + "/tmp/ruvimo-" + std::to_string(geteuid());
    testdrv::Sandbox::WriteFile(temp + "/targa.jpg", SolidJpeg(600, 400, 0, 0, 250));
    for (const std::string& folder : {std::string("z:\\cache\\thumbnails\\large"),
                                      "z:\\tmp\\ruvimo-" + std::to_string(geteuid())}) {
        ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
        ScanDirectory();
        FullUpdate();
        EXPECT_EQ(Parse(testdrv::Sandbox::ReadFile(folder == "z:\\cache\\thumbnails\\large"
                                                       ? Cache("large/thumb")
                                                       : temp + "/thumb"))
                      .records.size(),
                  1u)
            << folder;
        EXPECT_EQ(FilesInCache(), 2u) << folder;
    }
}

TEST_F(SharedThumbs, WithTheOptionOffTheCacheIsNeitherReadNorWritten) {
    Write("photo.jpg", SolidJpeg(600, 400, 250, 0, 0));
    Write("zbad.jpg", std::string("\xFF\xD8\xFF\xE0") + std::string(200, '\x11'));
    Start();
    const std::string valid = SolidPng(256, 171, kGreen, KeysOf("photo.jpg"));
    PutInCache("large", "photo.jpg", valid);
    Opts.SharedThumbs = 0;
    FullUpdate();
    EXPECT_TRUE(Near(RecordPixel(OnlyRecord(), 24, 24), kRed));
    EXPECT_EQ(FilesInCache(), 1u);
    EXPECT_EQ(testdrv::Sandbox::ReadFile(CacheFile("large", "photo.jpg")), valid);
}

} // namespace
