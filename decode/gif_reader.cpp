// Shows nothing yet: the surface is left without a picture, the pane empty when drawing.
#include "decode/gif_reader.h"

#include "decode/row_sink.h"

void ReadGif(const char*, bool displayNow) {
    RowSink(displayNow).ShowNothing();
}
