// Shows nothing yet: the surface is left without a picture, the pane empty when drawing.
#include "decode/bmp_reader.h"

#include "decode/row_sink.h"

void ReadBmp(const char*, bool displayNow) {
    RowSink(displayNow).ShowNothing();
}
