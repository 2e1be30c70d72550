// The program's version: the project's, as the build gives it. The status
// line shows the text before the first game, the About box its line, and
// `vorrel --version` the number.
#pragma once

inline constexpr const char* VersionNumber = VORREL_VERSION;
inline constexpr const char* VersionText = "Vorrel Version " VORREL_VERSION;
inline constexpr const char* AboutVersionLine = "Version " VORREL_VERSION;
