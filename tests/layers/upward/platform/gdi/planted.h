// A tree whose one include runs up platform/'s folders: the Includes check must refuse it.
#pragma once

#include "platform/window/window_class.h"
