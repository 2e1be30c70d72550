/*
 * Registers the program's icons, cursors, main menu and dialog templates in one call.
 */
#include "res/program_resources.h"

#include "res/cursors.h"
#include "res/dialog_templates.h"
#include "res/icons.h"
#include "res/menu.h"

void RegisterProgramResources() {
  RegisterIcons();
  RegisterCursors();
  RegisterMainMenu();
  RegisterDialogTemplates();
}
