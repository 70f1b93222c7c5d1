// Shows nothing yet: the surface is left without a picture and the pane empty.
#include "decode/pcx_reader.h"

#include "decode/row_sink.h"

void ReadPcx(const char*) {
    RowSink(true).ShowNothing();
}
