// Any bytes in memory through the Targa reader, whatever identification would make of them, and the
// temporary JPEG file the conversion leaves through the synchronous decode, as the picture window
// shows it.
#include "catalog/file_kind.h"
#include "decode/conversion/jpeg_conversion.h"
#include "decode/jpeg/jpeg_decoder.h"
#include "decode/load_failure.h"
#include "fuzz/picture_file.h"
#include "state/restart_request.h"
#include "state/shell_state.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    ForgetLoadFailure();
    ByteSource bytes;
    bytes.OpenBytes({data, size});
    try {
        if (ConvertToJpeg(bytes, KindTarga))
            DecodeJpeg(Shell.TempJpegPath);
    } catch (const RestartRequest&) {
        // a fatal library error on the interface thread, as the message loop sees it
    }
    return 0;
}
