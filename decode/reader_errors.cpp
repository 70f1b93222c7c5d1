#include "decode/reader_errors.h"

#include "decode/jpeg/decode_control.h"
#include "state/view_state.h"

#include <cstdlib>
#include <iterator>

LibraryErrors ReaderErrors;
bool GifActive;

namespace {

// What messages of a reader without a compression object are raised on: the library needs an
// object only for its err.
jpeg_common_struct readerHost;

[[noreturn]] void ReaderErrorExit(j_common_ptr object) {
    ShowLibraryMessage(object);
    NoteLibraryFailure(object);
    GifActive = false;
    DecodeControl = StopRequested;
    View.BlitBusy = 0;
    if (!ReaderErrors.restart)
        std::abort(); // a reader raised an error outside RunReaderStep
    LeaveLibraryCall(object);
}

void SetMessage(int code, std::initializer_list<int> values) {
    jpeg_error_mgr& manager = ReaderErrors.manager;
    manager.msg_code = code;
    std::size_t k = 0;
    for (int& parameter : manager.msg_parm.i)
        parameter = 0;
    for (int value : values)
        if (k < std::size(manager.msg_parm.i))
            manager.msg_parm.i[k++] = value;
}

} // namespace

void SetUpReaderErrors() {
    SetUpLibraryErrors(ReaderErrors, ReaderErrorExit);
    ReaderErrors.manager.addon_message_table = ReaderMessageTable();
    ReaderErrors.manager.first_addon_message = FirstReaderMessage;
    ReaderErrors.manager.last_addon_message = LastReaderMessage;
    readerHost.err = &ReaderErrors.manager;
}

bool RunReaderStep(void (*step)()) {
    std::jmp_buf restart;
    ReaderErrors.restart = &restart;
    if (setjmp(restart)) {
        ReaderErrors.restart = nullptr;
        return false;
    }
    step();
    ReaderErrors.restart = nullptr;
    return true;
}

void ReaderError(int code, std::initializer_list<int> values) {
    SetMessage(code, values);
    ReaderErrorExit(&readerHost);
}

void ReaderWarning(int code, std::initializer_list<int> values) {
    SetMessage(code, values);
    ReaderErrors.manager.emit_message(&readerHost, -1);
}

void ReaderTrace(int code, std::initializer_list<int> values) {
    SetMessage(code, values);
    ReaderErrors.manager.emit_message(&readerHost, 1);
}
