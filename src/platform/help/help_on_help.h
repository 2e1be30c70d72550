// The viewer's own help, built in: it needs no file.
#pragma once

#include "platform/help/help_document.h"

namespace win::help {

HelpDocument HelpOnHelp();

}  // namespace win::help
