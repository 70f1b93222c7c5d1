// The Preferences dialog (110): edits the settings in place, each at the moment its control
// is clicked, and writes them all to the INI file on "OK", its only way out.
#pragma once

// Shows the dialog modally over the main window (menu command 40002).
void ShowPreferencesDialog();
