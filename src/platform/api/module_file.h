// The executable's own path, and the string call the program joins paths
// with.
#pragma once

#include "platform/api/win_types.h"

namespace win {

// Copies the running executable's full path (file-system bytes, as the
// kernel reports them) into `buffer` with its terminator and returns its
// length. When the path does not fit, the buffer holds as much of it as fits
// and the result is `size`, so a caller can tell the path was cut. Returns 0
// when the path cannot be read. The instance is not looked at: there is one
// module.
int GetModuleFileName(HINSTANCE instance, char* buffer, int size);

// Appends `source` to `destination`, which the caller has made large enough.
char* lstrcat(char* destination, const char* source);

}  // namespace win
