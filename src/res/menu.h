// The main window's menu "VLMENU": Game, Options and Help.
#pragma once

void RegisterMainMenu();
