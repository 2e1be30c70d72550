// Text inside the program is Windows-1252; files written for people and
// other programs to read are UTF-8. The layer's conversions, for program code.
#pragma once

#include "platform/text/cp1252.h"

namespace win {

using text::ToCp1252;
using text::ToUtf8;

}  // namespace win
