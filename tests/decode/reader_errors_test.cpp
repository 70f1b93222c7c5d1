/*
 * Checks how messages from the picture readers reach the user by two routes: raised through
 * libjpeg's error manager under a compression object, or gathered in a log while a read runs and
 * told afterwards. Both routes end in the same state: a fatal error sets DecodeControl to
 * StopRequested, and the boxes wait until ShowPendingLibraryMessage is called. ReportFlag has to
 * be set before the messages are raised or told, for without it no box appears. The last test goes
 * through the message table itself, code by code.
 */
#include "decode/jpeg/background_decode.h"
#include "decode/jpeg/decode_control.h"
#include "decode/load_failure.h"
#include "decode/reader_errors.h"
#include "decode/reader_log.h"
#include "state/view_state.h"
#include "tests/decode/jpeg_program_fixture.h"

#include <jerror.h>

namespace {

class ReaderErrorsTest : public JpegProgramTest {};

// A reader's warning, then its fatal error, raised under a compression object the way the
// Targa and PPM conversion raises them. Answers whether the error exit left the call.
bool RaiseReaderMessages(int warning, int error) {
    jpeg_compress_struct c;
    std::jmp_buf restart;
    SetUpReaderErrors();
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // own errors through it.
    c.err = &ReaderErrors.manager;
    jpeg_create_compress(&c);
    ReaderErrors.restart = &restart;
    // setjmp answers 0 at first and the code below runs; the error exit jumps back here with
    // another value. Both ways out clear the restart pointer, because it points into this call's
    // stack frame.
    if (setjmp(restart)) {
        ReaderErrors.restart = nullptr;
        jpeg_destroy_compress(&c);
        return true;
    }
    // WARNMS returns to the caller, ERREXIT should not: the lines after it run only if the error
    // exit came back, which the false tells.
    WARNMS(&c, warning);
    ERREXIT(&c, error);
    ReaderErrors.restart = nullptr;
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

TEST_F(ReaderErrorsTest, ACompressionObjectShowsTheReadersTexts) {
    StartOnFiles();
    ReportFlag = true;
    // WARNMS sets a code but no parameter, so the byte in the expected text is 0x00.
    EXPECT_TRUE(RaiseReaderMessages(GifStrayByte, TargaUnsupported));
    ShowPendingLibraryMessage();
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "The GIF file holds a stray byte 0x00 before its picture");
    EXPECT_EQ(boxes.Shown()[1].text, "The Targa file is of a kind this program does not read");
}

// A read that raises a trace, two warnings and then its error, which ends it.
ReadResult WarnTwiceTraceThenFail() {
    ReadResult result;
    ReaderLog log;
    try {
        log.Trace(GifImageTrace, {3, 2, 4});
        log.Warning(GifDataEnded);
        log.Warning(GifBadCode);
        FailRead(GifCodeSizeBad, {12});
    } catch (const ReadFailed& error) {
        // The error goes into the log before the log is moved into the result, so the messages
        // leave together, in the order raised.
        log.Failed(error, result);
    }
    log.MoveInto(result);
    return result;
}

TEST_F(ReaderErrorsTest, AReadsMessagesAreToldLikeTheLibrarysAndItsErrorEndsIt) {
    StartOnFiles();
    ReportFlag = true;
    // Set so that the check below can see the telling of the error clear it.
    View.BlitBusy = 1;
    ForgetLoadFailure();
    const ReadResult result = WarnTwiceTraceThenFail();
    EXPECT_EQ(result.messageCode, GifCodeSizeBad);
    TellReaderMessages(result.messages);
    EXPECT_EQ(View.BlitBusy, 0);
    EXPECT_EQ(DecodeControl, StopRequested);
    EXPECT_EQ(LoadFailure(), "The GIF picture's code size 12 is not one of 2 to 11");
    ShowPendingLibraryMessage();
    ASSERT_EQ(boxes.Shown().size(), 2u) << "the first warning and the error; no trace";
    EXPECT_EQ(boxes.Shown()[0].text, "The GIF picture data ends before the picture is complete");
    EXPECT_EQ(boxes.Shown()[1].text, "The GIF picture's code size 12 is not one of 2 to 11");
}

TEST_F(ReaderErrorsTest, EveryCodeTheReadersRaiseHasATextOfItsOwn) {
    // The list has gaps, such as 1014, 1025 and 1034. The comparison below works both ways: a
    // listed code needs a text and an unlisted one in the range must have none, so a new message
    // has to be added here as well.
    const int raised[] = {1013, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                          1023, 1024, 1026, 1027, 1028, 1029, 1030, 1031, 1032,
                          1033, 1035, 1036, 1037, 1038, 1039, 1040};
    SetUpReaderErrors();
    jpeg_common_struct object{};
    object.err = &ReaderErrors.manager;
    for (int code = FirstReaderMessage; code <= LastReaderMessage; ++code) {
        ReaderErrors.manager.msg_code = code;
        char text[JMSG_LENGTH_MAX];
        ReaderErrors.manager.format_message(&object, text);
        const bool listed =
            std::find(std::begin(raised), std::end(raised), code) != std::end(raised);
        EXPECT_EQ(std::string(text).starts_with("Bogus message code"), !listed)
            << code << ": " << text;
    }
}

} // namespace
