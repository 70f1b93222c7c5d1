// The platform layer as the program sees it: the Win32-shaped interfaces it calls.
#pragma once

#include "platform/win_types.h"

#include "platform/bitmap_resource.h"
#include "platform/win_controls.h"
#include "platform/win_files.h"
#include "platform/win_gdi.h"
#include "platform/win_help.h"
#include "platform/win_profile.h"
#include "platform/win_shell.h"
#include "platform/win_system.h"
#include "platform/win_window.h"
