// The corpus's files that record an orientation or a colour profile (jpeg-orientation, and
// those of the PNG, WebP, TIFF, HEIF and JPEG XL folders) through ruvimo-dump as the program
// shows them, against ImageMagick 6: its -auto-orient by the orientation it reads, and its
// -profile to sRGB from the embedded profile. JPEG files are decoded for the reference by
// djpeg at the program's fast settings, since ImageMagick's own decode is another; ImageMagick
// then turns and converts that picture by the file's records. HEIF and JPEG XL files, which
// ImageMagick 6 does not read, are decoded by their libraries' tools, which turn them upright
// and write the profile into their PNG. Each file's outcome is asserted.
#include "tests/e2e/child_process.h"
#include "tests/e2e/picture_files.h"
#include "tests/tools/corpus_dumps.h"
#include "tests/tools/corpus_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::Image;

const std::string kCorpus = RUVIMO_CORPUS_DIR;

// The folders' files with an orientation or a profile, beside the whole jpeg-orientation.
const char* const kOtherFormats[] = {
    "png/gdk-pixbuf/icc-profile.png",
    "png/image-png/bugfixes/F-exif-chunk-early.png",
    "png/libavif/paris_icc_exif_xmp_at_end.png",
    "png/pillow/exif_imagemagick_orientation.png",
    "png/pillow/icc_profile.png",
    "png/pillow/xmp_tags_orientation_exiftool.png",
    "heif/exif-samples/IMG_5195.HEIC",
    "heif/metadata-extractor/Issue_263_dotnet.heic",
    "jxl/conformance/bench_oriented_brg/input.jxl",
    "jxl/conformance/lz77_flower/input.jxl",
    "jxl/conformance/patches_lossless/input.jxl",
    "tiff/pillow/g4_orientation_1.tif",
    "tiff/pillow/g4_orientation_5.tif",
    "tiff/pillow/g4_orientation_8.tif",
    "webp/metadata-extractor/HTC_Desire.webp",
    "webp/pillow/hopper_orientation_2.webp",
    "webp/pillow/hopper_orientation_3.webp",
    "webp/pillow/hopper_orientation_5.webp",
    "webp/pillow/hopper_orientation_7.webp",
    "webp/pillow/hopper_orientation_8.webp",
};

// Files on which ImageMagick 6 reads another orientation than the program: the reference is
// then made with the orientation the program holds to be the file's, and must match.
const std::map<std::string, std::pair<const char*, const char*>> kOtherOrientation = {
    // Its orientation (3) sits in the text chunk ImageMagick writes its raw Exif profile in,
    // which is no eXIf chunk: the program shows the picture as stored.
    {"png/pillow/exif_imagemagick_orientation.png",
     {"TopLeft", "orientation in ImageMagick's own text chunk, not in eXIf"}},
    // Its eXIf chunk, before the image data, says 6; ImageMagick 6 does not turn PNG files
    // by eXIf.
    {"png/image-png/bugfixes/F-exif-chunk-early.png",
     {"RightTop", "eXIf orientation 6, which ImageMagick 6 does not apply to PNG"}},
};

// Files whose samples are the reference's to within 1, and why.
const std::map<std::string, const char*> kWithinOne = {
    {"jpeg-orientation/exif-samples/Canon_40D.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_2.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_4.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_5.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_6.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_7.jpg", "profile"},
    {"jpeg-orientation/exif-samples/landscape_8.jpg", "profile"},
    {"jpeg-orientation/exif-samples/portrait_6.jpg", "profile"},
    {"heif/exif-samples/IMG_5195.HEIC", "profile"},
    {"heif/metadata-extractor/Issue_263_dotnet.heic", "profile"},
    {"jxl/conformance/bench_oriented_brg/input.jxl", "profile"},
    {"jxl/conformance/lz77_flower/input.jxl", "profile"},
    {"jxl/conformance/patches_lossless/input.jxl", "profile"},
    {"png/gdk-pixbuf/icc-profile.png", "profile"},
    {"webp/metadata-extractor/HTC_Desire.webp", "profile"},
    {"png/pillow/xmp_tags_orientation_exiftool.png", "alpha"},
};

struct Result {
    std::string name;
    e2e::RunResult dump;
    Image ours;
    Image reference;
};

fs::path SrgbProfile() {
    const fs::path path =
        fs::temp_directory_path() / ("ruvimo-srgb-" + std::to_string(getpid()) + ".icc");
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsSaveProfileToFile(srgb, path.c_str());
    cmsCloseProfile(srgb);
    return path;
}

const fs::path& Srgb() {
    static const fs::path path = SrgbProfile();
    return path;
}

// What ImageMagick reads for the file, and whether the file's profile must be given to it
// apart: a JPEG file as djpeg decodes it (a PPM holds no profile), a HEIF or JPEG XL file as
// its library's tool writes it into a PNG, upright and with its profile; any other file
// itself. Empty when the tool refuses the file.
std::pair<std::string, bool> Readable(const std::string& file, const fs::path& work) {
    const std::string extension = fs::path(file).extension().string();
    const std::string decoded =
        fs::path(work).replace_extension(extension == ".jpg" ? ".djpeg.ppm" : ".decoded.png");
    std::vector<std::string> tool;
    if (extension == ".jpg")
        tool = {"djpeg", "-dct", "fast", "-nosmooth", "-outfile", decoded, file};
    else if (extension == ".jxl")
        tool = {"djxl", file, decoded};
    else if (extension == ".heic" || extension == ".HEIC")
        tool = {"heif-convert", "--quiet", file, decoded};
    else
        return {file, false};
    return {e2e::Run(tool).status == 0 ? decoded : "", extension == ".jpg"};
}

// ImageMagick's picture of the file: turned by orientation, or by the one it reads when
// none is given, composited over the pane's grey, converted from the embedded profile.
Image Reference(const std::string& file, const fs::path& work, const char* orientation) {
    const auto [readable, profileApart] = Readable(file, work);
    if (readable.empty())
        return {};
    std::string turn = orientation ? orientation : "";
    if (turn.empty())
        turn = e2e::Run({"identify-im6.q16", "-format", "%[orientation]", file}).out;
    if (turn.empty() || turn == "Undefined")
        turn = "TopLeft";
    const std::string icc = fs::path(work).replace_extension(".icc").string();
    const bool profiled =
        e2e::Run({"convert-im6.q16", profileApart ? file : readable, "icc:" + icc}).status == 0;
    std::vector<std::string> colours;
    if (profiled && profileApart)
        colours = {"-profile", icc};
    if (profiled)
        colours.insert(colours.end(), {"-profile", Srgb().string()});
    std::vector<std::string> args = {"convert-im6.q16", readable,  "-orient",     turn,
                                     "-auto-orient",    "+repage", "-background", "#c0c0c0",
                                     "-flatten"};
    args.insert(args.end(), colours.begin(), colours.end());
    args.insert(args.end(), {"+set", "comment", "-depth", "8", "ppm:-"});
    const e2e::RunResult result = e2e::Run(args);
    return result.status == 0 ? e2e::ParsePpm(result.out) : Image{};
}

// As the program shows the file: turned and converted, unlike the readers' corpus dumps.
Result Compare(const fs::path& file, const fs::path& folder) {
    Result r;
    r.name = fs::relative(file, kCorpus).string();
    const fs::path out = folder / "shown.ppm";
    r.dump = e2e::Run({RUVIMO_DUMP, file.string(), out.string()});
    if (r.dump.status == 0)
        r.ours = corpus_pictures::ShownNetpbm(testdrv::Sandbox::ReadFile(out.string()));
    const auto other = kOtherOrientation.find(r.name);
    r.reference = Reference(file.string(), out,
                            other == kOtherOrientation.end() ? nullptr : other->second.first);
    return r;
}

TEST(RecordedCorpus, EveryFileShowsAsImageMagickTurnsAndConvertsIt) {
    if (!fs::is_directory(kCorpus + "/jpeg-orientation"))
        GTEST_SKIP() << "no picture corpus at " << kCorpus;
    std::vector<fs::path> files = corpus_dumps::FilesUnder(kCorpus + "/jpeg-orientation", ".jpg");
    ASSERT_GE(files.size(), 18u) << "the corpus's jpeg-orientation folder is incomplete";
    for (const char* name : kOtherFormats)
        files.push_back(kCorpus + "/" + name);
    const auto results = corpus_dumps::CompareAll(files, Compare);
    fs::remove(Srgb());
    int exact = 0, withinOne = 0;
    for (const Result& r : results) {
        ASSERT_EQ(r.dump.status, 0) << r.name << ": " << r.dump.err;
        ASSERT_GT(r.reference.width, 0) << r.name << ": no reference";
        const int largest = corpus_pictures::LargestDifference(r.ours, r.reference);
        const bool toOne = kWithinOne.count(r.name) != 0;
        EXPECT_EQ(largest, toOne ? 1 : 0)
            << r.name << " (" << r.ours.width << " x " << r.ours.height << " against "
            << r.reference.width << " x " << r.reference.height << ")";
        (toOne ? withinOne : exact) += largest == (toOne ? 1 : 0);
    }
    std::printf("Recorded corpus: %zu files, %d exact, %d within 1 (a profile converted at 8 "
                "bits against ImageMagick's 16, or alpha composited), %zu of them on an "
                "orientation ImageMagick 6 reads otherwise\n",
                results.size(), exact, withinOne, kOtherOrientation.size());
}

} // namespace
