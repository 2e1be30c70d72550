// Where the program's two files live. A portable copy keeps both beside
// the executable; an installed game, whose folder the player cannot write,
// keeps its settings in the player's configuration folder and finds its
// help in the installed data folder.
#pragma once

#include "storage/executable_path.h"

// The settings file VORREL.INI: beside the executable when it is there or
// the executable's folder takes new files; otherwise
// $XDG_CONFIG_HOME/vorrel/VORREL.INI, or $HOME/.config/vorrel/VORREL.INI
// when XDG_CONFIG_HOME is unset or not absolute. Those two variables are
// all that is read from the environment.
void LocateSettingsFile(char (&path)[PathBufferSize]);

// The choice itself: `path` holds the file's path beside the executable
// (empty when it did not fit) and is replaced by the configuration
// folder's when that one is needed. Without an absolute folder to use, or
// when the result would not fit, the path beside the executable stays.
void ChooseSettingsFile(char (&path)[PathBufferSize], const char* configHome, const char* home);

// The journal of finished games, games.txt: beside the settings file when
// that lies beside the executable (a portable copy), otherwise
// $XDG_STATE_HOME/vorrel/games.txt, or $HOME/.local/state/vorrel/games.txt
// when XDG_STATE_HOME is unset or not absolute. Empty when there is no
// such place.
void LocateJournalFile(char (&path)[PathBufferSize], const char* settingsPath);

// The choice itself, from the settings file's path and the one it would
// have beside the executable.
void ChooseJournalFile(char (&path)[PathBufferSize], const char* settingsPath, const char* settingsBesideExecutable,
                       const char* stateHome, const char* home);

// The help file VORREL.HLP: beside the executable when it is there,
// otherwise in the installed data folder, found from the executable's
// folder so that a moved prefix still works.
void LocateHelpFile(char (&path)[PathBufferSize]);

// The choice itself: `path` holds the file's path beside the executable;
// `dataFolder` is the data folder relative to the executable's folder.
void ChooseHelpFile(char (&path)[PathBufferSize], const char* dataFolder);

// Makes the missing folders above the settings file or the journal, mode
// 0700, so that its first write can create it. A folder that cannot be
// made makes the write fail, as a missing file in a read-only folder would.
void MakeSettingsFolder(const char* path);
