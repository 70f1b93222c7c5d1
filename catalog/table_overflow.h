// Telling the user that a directory holds more entries than the list can take.
#pragma once

// Shows the message once for each directory (a rescan of the same directory stays quiet). A
// rescan while a slideshow runs shows nothing, where the box would sit unseen behind the
// show, and leaves the message to the next scan.
void ReportTableOverflow();
