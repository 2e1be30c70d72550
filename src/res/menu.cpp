#include "res/menu.h"

#include "platform/api/win_menus.h"
#include "res/resource_ids.h"

using win::MenuTemplateItem;
using win::MF_POPUP;
using win::MF_SEPARATOR;

namespace {

// No item is checked or greyed here: the check marks of the options are
// set each time a popup opens. Items the game gained later stand in groups
// of their own, before Exit or at a popup's end, with letters no earlier
// item of their popup uses, so every older item keeps its place and key.
constexpr MenuTemplateItem MainMenuItems[] = {
    {"&Game", 0, MF_POPUP},
    {"&New game\tF2", NewGameCommand},
    {"&High scores...", HighScoresCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"New &players...", NewPlayersCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"H&int\tH", HintCommand},
    {"Re&view last game", ReviewCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"E&xit", ExitCommand},
    {"&Options", 0, MF_POPUP},
    {"&Colors...", ColorsCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"&Default players", DefaultPlayersCommand},
    {"&Subtotal help", SubtotalHelpCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"Co&mputer plays player 2", ComputerPlayerCommand},
    {"&Beginner", BeginnerCommand},
    {"&Good", GoodCommand},
    {"&Perfect", PerfectCommand},
    {"&Help", 0, MF_POPUP},
    {"&Contents\tF1", HelpContentsCommand},
    {"&Search for Help on...", HelpSearchCommand},
    {"&How to Use Help", HelpOnHelpCommand},
    {nullptr, 0, MF_SEPARATOR},
    {"&About Vorrel...", AboutCommand},
};

}  // namespace

void RegisterMainMenu() {
  static const win::MenuTemplate mainMenu{MainMenuItems};
  win::RegisterMenu("VLMENU", mainMenu);
}
