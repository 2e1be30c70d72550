// The numbers that tie the resources to the code: the menu's commands and
// the controls of the dialog templates, named once for both sides.
#pragma once

// WM_COMMAND identifiers of the main window: menu items, the action
// button, and the commands the program posts to itself.
constexpr int AboutCommand = 200;
constexpr int ActionButtonId = 201;  // the button's control identifier too
constexpr int ColorsCommand = 202;
constexpr int ExitCommand = 203;
constexpr int HelpContentsCommand = 204;  // also F1
constexpr int HelpOnHelpCommand = 205;
constexpr int HelpSearchCommand = 206;
constexpr int HighScoresCommand = 209;
constexpr int StartGameCommand = 211;   // posted after the current command
constexpr int NewPlayersCommand = 212;  // lParam non-zero: the players are not asked for
constexpr int SubtotalHelpCommand = 213;
constexpr int DefaultPlayersCommand = 214;
constexpr int NewGameCommand = 215;  // also F2: counts the game in progress
constexpr int HintCommand = 216;     // also H
constexpr int ComputerPlayerCommand = 217;
constexpr int BeginnerCommand = 218;  // the computer's strengths, in this order
constexpr int GoodCommand = 219;
constexpr int PerfectCommand = 220;
constexpr int ReviewCommand = 221;

// New Players.
constexpr int FirstNameField = 105;
constexpr int SecondNameField = 106;
constexpr int OnePlayerButton = 114;
constexpr int TwoPlayersButton = 115;
constexpr int SecondNameLabel = 128;

// Colors: the list of colour role r (counted from 0) is FirstColorList + r.
constexpr int FirstColorList = 100;

// About: the zero-size icon control that marks where the die stands.
constexpr int DiePlace = 107;

// Review: the lines above the table, the buttons, and the table's cells:
// decision d (0..2) of the turn shown, column c (0..4: roll, dice, played,
// coach's choice, points lost) is ReviewCellBase + ReviewColumns * d + c.
constexpr int ReviewPlayerLine = 130;
constexpr int ReviewTurnLine = 131;
constexpr int ReviewPrevious = 132;
constexpr int ReviewNext = 133;
constexpr int ReviewOtherPlayer = 134;
constexpr int ReviewColumns = 5;
constexpr int ReviewRows = 3;  // a turn has at most three decisions, one after each roll
constexpr int ReviewCellBase = 140;

// High Scores: the controls of rank r (1..6) are these bases plus r.
constexpr int RankIconBase = 107;
constexpr int DateBase = 115;
constexpr int NameBase = 121;
constexpr int ScoreBase = 128;
