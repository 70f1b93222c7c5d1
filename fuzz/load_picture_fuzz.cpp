// Any bytes through the load dispatcher: identified afresh and loaded by the reader of their
// kind, once for a caller that draws the surface itself and once as the view's paint.
#include "decode/jpeg/background_decode.h"
#include "decode/load_picture.h"
#include "fuzz/picture_file.h"
#include "state/restart_request.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPictureFile(data, size);
    for (bool displayNow : {false, true}) {
        try {
            LoadPicture(FuzzPictureEntry(), displayNow);
        } catch (const RestartRequest&) {
            // a fatal library error on the interface thread, as the message loop sees it
        }
        StopDecode();
    }
    return 0;
}
