#include "res/menu.h"

#include "platform/api/win_menus.h"

using win::MenuTemplateItem;
using win::MF_POPUP;
using win::MF_SEPARATOR;

namespace {

// No item is checked or greyed here: the check marks of the two options
// are set each time a popup opens.
constexpr MenuTemplateItem MainMenuItems[] = {
    {"&Game", 0, MF_POPUP},
    {"&New game\tF2", 215},
    {"&High scores...", 209},
    {nullptr, 0, MF_SEPARATOR},
    {"New &players...", 212},
    {nullptr, 0, MF_SEPARATOR},
    {"E&xit", 203},
    {"&Options", 0, MF_POPUP},
    {"&Colors...", 202},
    {nullptr, 0, MF_SEPARATOR},
    {"&Default players", 214},
    {"&Subtotal help", 213},
    {"&Help", 0, MF_POPUP},
    {"&Contents\tF1", 204},
    {"&Search for Help on...", 206},
    {"&How to Use Help", 205},
    {nullptr, 0, MF_SEPARATOR},
    {"&About Vorrel...", 200},
};

}  // namespace

void RegisterMainMenu() {
  static const win::MenuTemplate mainMenu{MainMenuItems};
  win::RegisterMenu("VLMENU", mainMenu);
}
