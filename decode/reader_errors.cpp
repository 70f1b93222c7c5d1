#include "decode/reader_errors.h"

#include "decode/jpeg/decode_control.h"
#include "state/view_state.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

LibraryErrors ReaderErrors;

namespace {

// What the readers' messages are told on: the library needs an object only for its err.
jpeg_common_struct readerHost;

// What an error does to the load, whether it leaves a library call or a reader returned it.
void EndOnError(j_common_ptr object) {
    ShowLibraryMessage(object);
    NoteLibraryFailure(object);
    DecodeControl = StopRequested;
    View.BlitBusy = 0;
}

[[noreturn]] void ReaderErrorExit(j_common_ptr object) {
    EndOnError(object);
    if (!ReaderErrors.restart)
        std::abort(); // a library call outside RunLibraryStep
    LeaveLibraryCall(object);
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
