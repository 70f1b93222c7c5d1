// The About box (112): the maker's notice and address, "Catalog" for the catalogue help
// file, and "OK", its only way out.
#pragma once

// Shows the box modally over the main window (menu command 40006).
void ShowAboutBox();
