// The dialog templates, in dialog units of the 8-point "Helv" font.
#include "res/dialog_templates.h"

#include "platform/api/win_combo.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "res/resource_ids.h"
#include "res/version.h"

using namespace win;

namespace {

// Describes each dialog as data: style, rectangle, title, font and an ordered list of controls,
// each with class, text, id, style and rectangle. RegisterDialogTemplates builds the five
// descriptions once and registers them by name. Controls with the id -1 are fixed decoration,
// while those in tables get a base plus a rank, role or cell number, so code that fills a dialog
// must use the same arithmetic. The order of the list matters as well, since Windows dialogs take
// tab order and groups from it.
constexpr DWORD Visible = WS_CHILD | WS_VISIBLE;
constexpr DWORD CaptionedDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* DialogFont = "Helv";
// A vertical dialog unit is an eighth of the font's height, so a control 8 units high holds one
// line. Another size here rescales all five dialogs.
constexpr int DialogPoints = 8;

constexpr DWORD CenteredText = Visible | SS_CENTER;
constexpr DWORD LeftText = Visible | SS_LEFT;
constexpr DWORD RightText = Visible | SS_RIGHT;
// Each template has exactly one of these, its OK button, which Enter presses.
constexpr DWORD DefaultButton = Visible | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD Button = Visible | BS_PUSHBUTTON | WS_TABSTOP;
// Without automatic scrolling an edit field takes no more than it shows.
constexpr DWORD NameField = Visible | WS_BORDER | ES_LEFT | WS_TABSTOP;
// Owner-drawn with entries of one height: the combo box leaves painting them to its parent.
constexpr DWORD ColorList =
    Visible | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP;

// A caption-less popup: the "New Players" line is its title.
DialogTemplate NewPlayersTemplate() {
  // WS_GROUP bounds the radio pair: "1" opens the group, "2" lacks the flag and so belongs to it,
  // and the "&Names" box opens the next. Choosing one thus clears the other, and the arrow keys
  // reach "2", which is no tab stop of its own.
  return {WS_POPUP | DS_MODALFRAME, 10, 40, 212, 84, "", DialogFont, DialogPoints,
          {
              {"static", "New Players", -1, CenteredText, 0, 4, 212, 8},
              {"button", "&Players", -1, Visible | BS_GROUPBOX, 8, 16, 46, 44},
              {"button", "1", OnePlayerButton, Visible | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 28, 24, 12},
              {"button", "2", TwoPlayersButton, Visible | BS_AUTORADIOBUTTON, 16, 42, 24, 12},
              {"button", "&Names", -1, Visible | BS_GROUPBOX | WS_GROUP, 58, 16, 144, 44},
              {"static", "Player 1:", -1, LeftText, 66, 30, 38, 8},
              {"static", "Player 2:", SecondNameLabel, LeftText, 66, 44, 38, 8},
              {"edit", "", FirstNameField, NameField | WS_GROUP, 106, 28, 86, 12},
              {"edit", "", SecondNameField, NameField, 106, 42, 86, 12},
              {"button", "OK", IDOK, DefaultButton | WS_GROUP, 62, 64, 44, 14},
              {"button", "Cancel", IDCANCEL, Button | WS_GROUP, 110, 64, 44, 14},
          }};
}

// The list FirstColorList + r picks the colour of role r.
DialogTemplate ColorsTemplate() {
  // Each label stands directly before its list, so its mnemonic, such as Alt+B, moves the focus to
  // that list. The height of 96 includes the dropped-down part, which is why lists only 28 units
  // apart do not collide while closed.
  return {CaptionedDialog, 10, 30, 174, 112, "Colors", DialogFont, DialogPoints,
          {
              {"static", "&Background:", -1, LeftText, 54, 4, 70, 8},
              {"combobox", "", FirstColorList + 0, ColorList, 54, 14, 64, 96},
              {"static", "D&ice:", -1, LeftText, 6, 32, 72, 8},
              {"combobox", "", FirstColorList + 1, ColorList, 6, 42, 64, 96},
              {"static", "Dice d&ots:", -1, LeftText, 102, 32, 72, 8},
              {"combobox", "", FirstColorList + 2, ColorList, 102, 42, 64, 96},
              {"static", "Score &card:", -1, LeftText, 6, 60, 72, 8},
              {"combobox", "", FirstColorList + 3, ColorList, 6, 70, 64, 96},
              {"static", "Score card &text:", -1, LeftText, 102, 60, 72, 8},
              {"combobox", "", FirstColorList + 4, ColorList, 102, 70, 64, 96},
              {"button", "OK", IDOK, DefaultButton, 38, 92, 44, 14},
              {"button", "Cancel", IDCANCEL, Button, 90, 92, 44, 14},
          }};
}

// One row per rank r at y = 10 + 20 (r - 1): the rank's die icon, the
// score, the name and the date.
DialogTemplate HighScoresTemplate() {
  // The text of an SS_ICON control names the icon it shows. The array starts at 0 and ranks at 1,
  // hence rank - 1 below.
  static constexpr const char* RankIcons[] = {"VLICON1", "VLICON2", "VLICON3", "VLICON4", "VLICON5", "VLICON6"};
  DialogTemplate t{CaptionedDialog, 5, 30, 230, 156, "High Scores", DialogFont, DialogPoints, {}};
  for (int rank = 1; rank <= 6; ++rank) {
    // Rank 6 lands at 110 and its icon ends at 126, above the button at 136. A seventh row would
    // start at 130 and run into it.
    const int y = 10 + 20 * (rank - 1);
    t.items.push_back({"static", RankIcons[rank - 1], RankIconBase + rank, Visible | SS_ICON, 8, y, 16, 16});
    // Score, name and date start empty; their ids, base plus rank, are how they are found and
    // filled.
    t.items.push_back({"static", "", ScoreBase + rank, RightText, 24, y + 2, 22, 8});
    t.items.push_back({"static", "", NameBase + rank, LeftText, 52, y + 2, 138, 8});
    t.items.push_back({"static", "", DateBase + rank, LeftText, 194, y + 2, 40, 8});
  }
  t.items.push_back({"button", "OK", IDOK, DefaultButton, 94, 136, 44, 14});
  return t;
}

// The player's summary and the turn above a table of the turn's decisions,
// one row per roll; the buttons page through the turns and the players.
DialogTemplate ReviewTemplate() {
  // One table column; its style serves the heading and the cells alike, so a heading lines up with
  // its numbers or text.
  struct Column {
    const char* title;
    int x;
    int width;
    DWORD style;
  };
  // The entries must match ReviewColumns: with too few, the rest would have a null title and no
  // width. The last column ends at 256 + 22 = 278, level with the two lines above the table.
  static constexpr Column columns[ReviewColumns] = {
      {"Roll", 6, 18, RightText},       {"Dice", 30, 38, LeftText},  {"Played", 72, 90, LeftText},
      {"The coach", 166, 90, LeftText}, {"Lost", 256, 22, RightText},
  };
  DialogTemplate t{CaptionedDialog, 5, 30, 284, 112, "Review of the Last Game", DialogFont, DialogPoints, {}};
  t.items.push_back({"static", "", ReviewPlayerLine, LeftText, 6, 6, 272, 8});
  t.items.push_back({"static", "", ReviewTurnLine, LeftText, 6, 18, 272, 8});
  for (int c = 0; c < ReviewColumns; ++c) {
    const Column& column = columns[c];
    t.items.push_back({"static", column.title, -1, column.style, column.x, 32, column.width, 8});
    // Rows are 12 apart from y = 44, so the fourth ends at 88. A fifth would start at 92, where
    // the buttons are.
    for (int d = 0; d < ReviewRows; ++d) {
      // Ids run row by row although the controls are added column by column. With five columns,
      // the "Played" cell (c = 2) of row d = 2 has the id ReviewCellBase + 12.
      t.items.push_back({"static", "", ReviewCellBase + ReviewColumns * d + c, column.style, column.x, 44 + 12 * d, column.width, 8});
    }
  }
  // Only this button has WS_GROUP, so the four form one group for the arrow keys.
  t.items.push_back({"button", "&Previous", ReviewPrevious, Button | WS_GROUP, 6, 92, 52, 14});
  t.items.push_back({"button", "&Next", ReviewNext, Button, 62, 92, 52, 14});
  t.items.push_back({"button", "Other p&layer", ReviewOtherPlayer, Button, 118, 92, 64, 14});
  t.items.push_back({"button", "OK", IDOK, DefaultButton, 234, 92, 44, 14});
  return t;
}

// The icon control holds no icon: it only marks where the die is drawn.
DialogTemplate AboutTemplate() {
  // The text ends at y = 24 and the button starts at 154; the space between them holds no control.
  return {CaptionedDialog, 15, 30, 184, 174, "About", DialogFont, DialogPoints,
          {
              {"static", "Vorrel", -1, CenteredText | WS_GROUP, 0, 8, 184, 8},
              {"static", AboutVersionLine, -1, CenteredText, 0, 16, 184, 8},
              {"static", "", DiePlace, Visible | SS_ICON, 6, 6, 0, 0},
              {"button", "OK", IDOK, DefaultButton | WS_GROUP, 36, 154, 44, 14},
          }};
}

}  // namespace

void RegisterDialogTemplates() {
  // Built on the first call and kept until the program ends, so the templates stay valid whether
  // or not the registry copies them.
  static const DialogTemplate newPlayers = NewPlayersTemplate();
  static const DialogTemplate colors = ColorsTemplate();
  static const DialogTemplate highScores = HighScoresTemplate();
  static const DialogTemplate about = AboutTemplate();
  static const DialogTemplate review = ReviewTemplate();
  RegisterDialogTemplate("VLWHO", newPlayers);
  RegisterDialogTemplate("VLCOLOR", colors);
  RegisterDialogTemplate("VLHISCORE", highScores);
  RegisterDialogTemplate("VLABOUT", about);
  RegisterDialogTemplate("VLREVIEW", review);
}
