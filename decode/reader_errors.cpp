#include "decode/reader_errors.h"

#include "decode/jpeg/decode_control.h"
#include "state/view_state.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

LibraryErrors ReaderErrors;

namespace {

// What messages of a reader without a compression object are raised on: the library needs an
// object only for its err.
jpeg_common_struct readerHost;

// What an error does to the load, whether it leaves a step or was returned by a reader.
void EndOnError(j_common_ptr object) {
    ShowLibraryMessage(object);
    NoteLibraryFailure(object);
    DecodeControl = StopRequested;
    View.BlitBusy = 0;
}

[[noreturn]] void ReaderErrorExit(j_common_ptr object) {
    EndOnError(object);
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

void TellMessage(const RaisedMessage& message) {
    jpeg_error_mgr& manager = ReaderErrors.manager;
    manager.msg_code = message.code;
    static_assert(sizeof message.values == sizeof manager.msg_parm.i);
    std::copy(message.values.begin(), message.values.end(), manager.msg_parm.i);
    switch (message.level) {
    case RaisedMessage::Level::Error:
        EndOnError(&readerHost);
        return;
    case RaisedMessage::Level::Warning:
        manager.emit_message(&readerHost, -1);
        return;
    case RaisedMessage::Level::Trace:
        manager.emit_message(&readerHost, 1);
        return;
    }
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

void TellReaderMessages(const std::vector<RaisedMessage>& messages) {
    if (messages.empty())
        return;
    SetUpReaderErrors();
    int part = 0;
    for (const RaisedMessage& message : messages) {
        if (message.part != part)
            ReaderErrors.manager.num_warnings = 0;
        part = message.part;
        TellMessage(message);
    }
}
