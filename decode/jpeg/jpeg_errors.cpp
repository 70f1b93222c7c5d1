/*
 * Carries libjpeg errors out of a library call without ending the process. RunLibraryStep arms a
 * jump buffer and calls a step; a fatal error reaches the error exit, which jumps back through
 * LeaveLibraryCall and makes RunLibraryStep answer false. Messages raised on the interface thread
 * wait in a fixed table until ShowPendingLibraryMessage, while another thread shows its box at
 * once.
 */
#include "decode/jpeg/jpeg_errors.h"

#include "decode/jpeg/decode_control.h"
#include "decode/load_failure.h"
#include "decode/surface/display_surface.h"
#include "platform/interface_thread.h"
#include "platform/win32.h"
#include "state/shell_state.h"

#include <cstring>

namespace {

// A picture raises at most one fatal error and its first warning, or for a GIF picture its
// first two (one before its data, one in it).
char pendingMessages[3][JMSG_LENGTH_MAX];

void ShowBox(const char* text) {
    MessageBoxA(Shell.MainWindow, text, "JPEG Error", MB_OK);
}

// On a decode thread the decode ends as after a stop request.
[[noreturn]] void DecodeErrorExit(j_common_ptr object) {
    ShowLibraryMessage(object);
    NoteLibraryFailure(object);
    if (!platform::OnInterfaceThread())
        DecodeControl = StopRequested;
    LeaveLibraryCall(object);
}

} // namespace

bool RunLibraryStep(LibraryErrors& errors, void (*step)(void*), void* context) {
    std::jmp_buf restart;
    // The buffer lives in this stack frame, so the pointer is cleared on both ways out; a later
    // jump through it would enter a dead frame.
    errors.restart = &restart;
    if (setjmp(restart)) {
        errors.restart = nullptr;
        return false;
    }
    step(context);
    errors.restart = nullptr;
    return true;
}

void LeaveLibraryCall(j_common_ptr object) {
    // The cast holds because manager is the first member of LibraryErrors, so the library's err
    // pointer is also the address of the whole struct.
    std::jmp_buf* restart = reinterpret_cast<LibraryErrors*>(object->err)->restart;
    std::longjmp(*restart, 1);
}

void SetUpLibraryErrors(LibraryErrors& errors, void (*errorExit)(j_common_ptr)) {
    jpeg_std_error(&errors.manager);
    errors.manager.trace_level = 0;
    errors.manager.output_message = ShowLibraryMessage;
    errors.manager.error_exit = errorExit;
    errors.restart = nullptr;
}

void SetUpDecodeErrors(LibraryErrors& errors) {
    SetUpLibraryErrors(errors, DecodeErrorExit);
}

void NoteLibraryFailure(j_common_ptr object) {
    char text[JMSG_LENGTH_MAX];
    object->err->format_message(object, text);
    NoteLoadFailure(text);
}

void ShowLibraryMessage(j_common_ptr object) {
    if (!ReportFlag || LoadIsQuiet())
        return;
    char text[JMSG_LENGTH_MAX];
    object->err->format_message(object, text);
    if (!platform::OnInterfaceThread()) {
        ShowBox(text);
        return;
    }
    // The first free slot takes the text; with all three taken the message is dropped.
    for (char* pending : pendingMessages)
        if (pending[0] == '\0') {
            std::snprintf(pending, JMSG_LENGTH_MAX, "%s", text);
            return;
        }
}

void ShowPendingLibraryMessage() {
    decltype(pendingMessages) texts;
    // Copied and cleared before the first box, whose message loop may run code that holds or shows
    // messages again.
    std::memcpy(texts, pendingMessages, sizeof texts);
    for (char* pending : pendingMessages)
        pending[0] = '\0';
    for (const char* text : texts)
        if (text[0] != '\0')
            ShowBox(text);
}
