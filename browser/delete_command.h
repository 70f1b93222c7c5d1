// Deleting the current file from the keyboard.
#pragma once

// Stops a decode, asks first when ConfirmFlag is set, leaves the neighbour's name in
// ReselectName and deletes the file outright, or with the option Trash on moves it to the
// trash. The directory watcher's rescan then removes
// the entry and selects the neighbour.
void DeleteCurrentFile();
