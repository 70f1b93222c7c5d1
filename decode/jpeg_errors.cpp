/*
 * Turns libjpeg's error callbacks into message boxes and a way out of the library. With ReportFlag
 * set, a fatal error first shows or holds its text; it then jumps to the manager's restart buffer,
 * which must be live before any library call that can fail.
 */
#include "decode/jpeg_errors.h"

#include "decode/decode_control.h"
#include "decode/display_surface.h"
#include "platform/interface_thread.h"
#include "platform/win32.h"
#include "state/shell_state.h"

#include <cstring>

LibraryErrors DecodeErrors;
LibraryErrors ReaderErrors;

namespace {

constexpr int kFirstReaderCode = 1000;
constexpr int kLastReaderCode = 1057;

// A picture raises at most its first warning and one fatal error.
char pendingMessages[2][JMSG_LENGTH_MAX];

void ShowBox(const char* text) {
    MessageBoxA(Shell.MainWindow, text, "JPEG Error", MB_OK);
}

[[noreturn]] void LeaveLibraryCall(j_common_ptr object) {
    // The cast holds because manager is the first member of LibraryErrors, so err is also the
    // address of the whole struct.
    std::jmp_buf* restart = reinterpret_cast<LibraryErrors*>(object->err)->restart;
    std::longjmp(*restart, 1);
}

// On a decode thread the decode ends as after a stop request.
[[noreturn]] void DecodeErrorExit(j_common_ptr object) {
    ShowLibraryMessage(object);
    if (!platform::OnInterfaceThread())
        DecodeControl = StopRequested;
    LeaveLibraryCall(object);
}

[[noreturn]] void ReaderErrorExit(j_common_ptr object) {
    ShowLibraryMessage(object);
    DecodeControl = StopRequested;
    LeaveLibraryCall(object);
}

void SetUp(LibraryErrors& errors, void (*errorExit)(j_common_ptr)) {
    // Fills in the whole manager, so the replacements below must come after it.
    jpeg_std_error(&errors.manager);
    errors.manager.trace_level = 0;
    errors.manager.output_message = ShowLibraryMessage;
    errors.manager.error_exit = errorExit;
    errors.restart = nullptr;
}

} // namespace

void SetUpDecodeErrors() {
    SetUp(DecodeErrors, DecodeErrorExit);
}

void SetUpReaderErrors() {
    SetUp(ReaderErrors, ReaderErrorExit);
    ReaderErrors.manager.first_addon_message = kFirstReaderCode;
    ReaderErrors.manager.last_addon_message = kLastReaderCode;
    ReaderErrors.manager.addon_message_table = nullptr;
}

void ShowLibraryMessage(j_common_ptr object) {
    if (!ReportFlag)
        return;
    char text[JMSG_LENGTH_MAX];
    object->err->format_message(object, text);
    if (!platform::OnInterfaceThread()) {
        ShowBox(text);
        return;
    }
    // Takes the first empty slot; with both full, a further message is dropped.
    for (char* pending : pendingMessages)
        if (pending[0] == '\0') {
            std::snprintf(pending, JMSG_LENGTH_MAX, "%s", text);
            return;
        }
}

void ShowPendingLibraryMessage() {
    // Copied and emptied before the first box: a box runs a message loop, and a message held
    // meanwhile must not be wiped, nor an old one shown twice.
    char texts[2][JMSG_LENGTH_MAX];
    std::memcpy(texts, pendingMessages, sizeof texts);
    for (char* pending : pendingMessages)
        pending[0] = '\0';
    for (const char* text : texts)
        if (text[0] != '\0')
            ShowBox(text);
}
