// The Options dialog: a check box per option, each applied at the moment it is clicked; "OK"
// writes them all to the INI file.
#pragma once

// Shows the dialog modally over the main window (Features > Options...).
void ShowOptionsDialog();
