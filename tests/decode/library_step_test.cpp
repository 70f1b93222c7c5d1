/*
 * Runs two steps against a real libjpeg compressor, one that fails inside the library and one that
 * finishes, with the same error object and compressor, so the second also shows that a failure
 * leaves both usable.
 */
#include "decode/jpeg/jpeg_errors.h"

#include <gtest/gtest.h>
#include <jerror.h>

namespace {

// What a step did, for the test to see.
struct Compression {
    jpeg_compress_struct object;
    bool pastTheCall = false;
};

// Writing a row before the compressor starts is the library's fatal error, met inside it.
void WriteBeforeStart(void* context) {
    auto& c = *static_cast<Compression*>(context);
    JSAMPLE sample = 0;
    JSAMPROW row = &sample;
    jpeg_write_scanlines(&c.object, &row, 1);
    c.pastTheCall = true;
}

void SetQuality(void* context) {
    auto& c = *static_cast<Compression*>(context);
    jpeg_set_quality(&c.object, 75, TRUE);
    c.pastTheCall = true;
}

TEST(LibraryStep, AFatalErrorLeavesTheLibraryForTheStepsCallerAndAStepThatEndsAnswersTrue) {
    LibraryErrors errors;
    SetUpLibraryErrors(errors, [](j_common_ptr object) { LeaveLibraryCall(object); });
    Compression c;
    // Set before the create call, since libjpeg reports even that call's errors through it.
    c.object.err = &errors.manager;
    jpeg_create_compress(&c.object);

    EXPECT_FALSE(RunLibraryStep(errors, WriteBeforeStart, &c));
    EXPECT_FALSE(c.pastTheCall) << "nothing after the failing call ran";
    EXPECT_EQ(errors.manager.msg_code, JERR_BAD_STATE);
    EXPECT_EQ(errors.restart, nullptr);

    // jpeg_set_defaults chooses its settings by the input colour space, so this comes first.
    c.object.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.object);
    EXPECT_TRUE(RunLibraryStep(errors, SetQuality, &c));
    EXPECT_TRUE(c.pastTheCall);
    EXPECT_EQ(errors.restart, nullptr);
    jpeg_destroy_compress(&c.object);
}

} // namespace
