#include "decode/background_decode.h"
#include "decode/decode_control.h"
#include "decode/jpeg_errors.h"
#include "tests/decode/jpeg_program_fixture.h"

#include <jerror.h>

namespace {

class ReaderErrorsTest : public JpegProgramTest {};

// A reader's warning, then its fatal error, raised under a compression object the way the
// GIF, Targa and PPM readers raise them. Answers whether the error exit left the call.
bool RaiseReaderMessages(int warning, int error) {
    jpeg_compress_struct c;
    std::jmp_buf restart;
    SetUpReaderErrors();
    c.err = &ReaderErrors.manager;
    jpeg_create_compress(&c);
    ReaderErrors.restart = &restart;
    if (setjmp(restart)) {
        jpeg_destroy_compress(&c);
        return true;
    }
    WARNMS(&c, warning);
    ERREXIT(&c, error);
    jpeg_destroy_compress(&c);
    return false;
}

TEST_F(ReaderErrorsTest, MessagesCarryTheirCodeAndTheExitMarksTheDecodeStopped) {
    StartOnFiles();
    ReportFlag = true;
    EXPECT_TRUE(RaiseReaderMessages(1057, 1000));
    EXPECT_TRUE(boxes.Shown().empty()) << "no box while the call is inside the library";
    ShowPendingLibraryMessage();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Bogus message code 1057");
    EXPECT_EQ(boxes.Shown()[1].text, "Bogus message code 1000");
    EXPECT_EQ(boxes.Shown()[1].caption, "JPEG Error");
    EXPECT_EQ(DecodeControl, StopRequested);
    StopDecode();
    EXPECT_EQ(DecodeControl, StopRequested) << "no thread to wait for";

    ReportFlag = false;
    EXPECT_TRUE(RaiseReaderMessages(1001, 1002));
    ShowPendingLibraryMessage();
    EXPECT_EQ(boxes.Shown().size(), 2u) << "loads that do not draw show no message";
}

} // namespace
