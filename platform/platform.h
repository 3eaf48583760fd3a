// The whole procedural interface of the window layer for the program's shell and tools.
#pragma once
#include "platform/common_dialogs.h"
#include "platform/gdi.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/sys.h"
#include "platform/win_types.h"
#include "platform/window.h"
