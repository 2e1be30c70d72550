// The program's version as the status line shows it before the first game.
#pragma once

inline constexpr const char* VersionText = "Vorrel Version 2.21";
