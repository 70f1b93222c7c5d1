// Telling the user that a directory holds more entries than the list can take.
#pragma once

// Shows the message once for each directory (a rescan of the same directory stays quiet).
void ReportTableOverflow();
