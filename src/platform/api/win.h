// Everything the program's code calls of the windowing layer.
#pragma once

#include "platform/api/keys.h"
#include "platform/api/module_file.h"
#include "platform/api/profile.h"
#include "platform/api/win_combo.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_help.h"
#include "platform/api/win_menus.h"
#include "platform/api/win_types.h"
#include "platform/api/win_user.h"
