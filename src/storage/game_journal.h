// The journal of finished games: game records appended one after another
// to a file that only ever grows, under the same lock as the settings
// file's writes, so that two copies of the game never mix their lines.
#pragma once

#include <string>

// Appends the text whole, after a line break of its own when the journal
// does not end with one (a hand-edited or damaged journal is never
// rewritten, only added to). Makes the folders above the journal first.
// 0 when written, otherwise the errno of the step that failed, and the
// journal is left as it was.
int AppendToJournal(const char* path, const std::string& text);
