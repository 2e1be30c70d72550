#include "res/program_resources.h"

#include "res/cursors.h"
#include "res/icons.h"

void RegisterProgramResources() {
  RegisterIcons();
  RegisterCursors();
}
