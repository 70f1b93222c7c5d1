// Menu 104, the main window's menu bar.
#pragma once

void RegisterMainMenu();
