#include "decode/pcx/byte_reader.h"

#include "state/box_hold.h"
#include "state/shell_state.h"

bool ByteReader::ReadWord(std::int16_t* out) {
    if (source_.Position() % kWindowSize == kWindowSize - 1) {
        ShowReadError("Word crossed disk buffer boundry!");
        return false;
    }
    std::uint16_t word = 0;
    if (!source_.ReadU16(&word))
        return false;
    *out = static_cast<std::int16_t>(word);
    return true;
}

void ShowReadError(const char* text) {
    if (BoxesHeldBack)
        return;
    MessageBoxA(Shell.MainWindow, text, "ERROR!", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}
