// What the menu items do.
#pragma once

#include "platform/win32.h"

void RunMenuCommand(int command);
