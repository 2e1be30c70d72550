/*
 * Turns each WinHelp command into a call on the single help viewer, loading the named file first
 * where the command needs one, and reports failure to load or show as FALSE.
 */
#include "platform/api/win_help.h"

#include <optional>
#include <string>

#include "platform/help/help_on_help.h"
#include "platform/help/help_viewer.h"
#include "platform/api/win_user.h"

namespace win {

namespace {

std::optional<help::HelpDocument> Load(const char* helpFile) {
  if (!helpFile || !*helpFile) return std::nullopt;
  return help::LoadHelpFile(helpFile);
}

}  // namespace

BOOL WinHelp(HWND, const char* helpFile, UINT command, DWORD data) {
  switch (command) {
    case HELP_QUIT:
      help::CloseHelpViewer();
      return TRUE;
    case HELP_HELPONHELP:
      return help::ShowHelpTopic(help::HelpOnHelp(), 0) ? TRUE : FALSE;
    case HELP_CONTENTS: {
      std::optional<help::HelpDocument> doc = Load(helpFile);
      return doc && help::ShowHelpTopic(std::move(*doc), 0) ? TRUE : FALSE;
    }
    case HELP_PARTIALKEY: {
      std::optional<help::HelpDocument> doc = Load(helpFile);
      // The command's data carries the address of the text to search for; null opens the search
      // with an empty field.
      const char* typed = static_cast<const char*>(PointerFromLParam(static_cast<LPARAM>(data)));
      return doc && help::ShowHelpSearch(std::move(*doc), typed ? typed : "") ? TRUE : FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace win
