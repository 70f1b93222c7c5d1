// The reader's session: its error manager keeps what the library raises where the reader
// finds it afterwards, and its rows go into the target's pixel memory.
#include "decode/jpeg/jpeg_reader.h"

#include "decode/jpeg/jpeg_options.h"
#include "decode/jpeg/jpeg_session.h"
#include "decode/jpeg/jpeg_surface.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// What the library raised, kept in place: its routines must not allocate, since nothing may
// be thrown through the library.
struct Raised {
    RaisedMessage warning;
    bool warned;
    RaisedMessage error;
    bool failed;
};

Raised& RaisedBy(j_common_ptr object) {
    return *static_cast<Raised*>(object->client_data);
}

RaisedMessage Pending(j_common_ptr object, RaisedMessage::Level level) {
    RaisedMessage message;
    message.level = level;
    message.code = object->err->msg_code;
    std::copy(std::begin(object->err->msg_parm.i), std::end(object->err->msg_parm.i),
              message.values.begin());
    return message;
}

// The library hands its output only the first warning, at trace level 0.
void KeepWarning(j_common_ptr object) {
    Raised& raised = RaisedBy(object);
    raised.warning = Pending(object, RaisedMessage::Level::Warning);
    raised.warned = true;
}

[[noreturn]] void KeepErrorAndLeave(j_common_ptr object) {
    Raised& raised = RaisedBy(object);
    raised.error = Pending(object, RaisedMessage::Level::Error);
    raised.failed = true;
    LeaveLibraryCall(object);
}

// The target's rows as the session's: its pixel memory, the bottom row first.
JpegRows RowsOf(PictureTarget& target, bool paletted) {
    const std::size_t stride = target.Row(0).size();
    const std::span<std::uint8_t> pixels = target.Pixels();
    if (stride == 0)
        return JpegRows{};
    return JpegRows{pixels.data(), stride, static_cast<std::int32_t>(pixels.size() / stride),
                    paletted,      false,  false};
}

bool BeginPicture(JpegSession& s, PictureTarget& target) {
    const jpeg_decompress_struct& c = s.object;
    if (!target.Begin(static_cast<std::int32_t>(c.output_width),
                      static_cast<std::int32_t>(c.output_height), s.paletted ? 8 : 24))
        return false;
    if (s.paletted) {
        std::uint8_t colours[256 * 3];
        JpegPaletteColours(c, colours);
        target.Palette(colours, 256);
    }
    s.rows = RowsOf(target, s.paletted);
    return true;
}

void Tell(const Raised& raised, ReadResult& result) {
    if (raised.warned)
        result.messages.push_back(raised.warning);
    if (raised.failed) {
        result.messages.push_back(raised.error);
        result.messageCode = raised.error.code;
    }
}

} // namespace

ReadResult ReadJpegPicture(ByteSource& source, PictureTarget& target) {
    JpegSession s{};
    SetUpLibraryErrors(s.errors, KeepErrorAndLeave);
    s.errors.manager.output_message = KeepWarning;
    Raised raised{};
    s.object.client_data = &raised;
    ReadResult result;
    if (OpenJpegSession(s, source) && StartJpegSession(s, SetJpegOptions) &&
        BeginPicture(s, target)) {
        result.outcome = ReadResult::Outcome::Picture;
        if (ReadJpegRows(s))
            FinishJpegSession(s);
    }
    result.orientation = s.orientation;
    result.colourProfile = std::move(s.profile);
    CloseJpegSession(s);
    Tell(raised, result);
    return result;
}
