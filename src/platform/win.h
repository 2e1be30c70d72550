// Everything the program's code calls of the windowing layer.
#pragma once

#include "platform/keys.h"
#include "platform/module_file.h"
#include "platform/profile.h"
#include "platform/win_combo.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_gdi.h"
#include "platform/win_help.h"
#include "platform/win_menus.h"
#include "platform/win_types.h"
#include "platform/win_user.h"
