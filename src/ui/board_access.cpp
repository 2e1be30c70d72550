#include "ui/board_access.h"

#include <algorithm>
#include <string>

#include "engine/outlets.h"
#include "res/version.h"
#include "ui/board_input.h"
#include "ui/board_layout.h"
#include "ui/coach_moves.h"
#include "ui/focus_stops.h"
#include "ui/message_area.h"
#include "ui/status_line.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

constexpr const char* MarkAction = "toggle";
constexpr const char* ChooseAction = "choose";
constexpr const char* WithdrawAction = "withdraw";

// Clicks act only in an open turn that a person plays.
bool BoardTakesClicks() { return TurnIsOpen() && !ComputerIsPlaying(); }

// The dice are final after the third roll.
bool DiceTakeClicks() { return BoardTakesClicks() && gameState.rollCount < RollsPerTurn; }

// An empty row is chosen, the pending one withdrawn; a filled one and the
// computed rows do nothing.
std::string RowAction(RowIndex row) {
  if (!BoardTakesClicks() || !IsScoringRow(row)) return "";
  if (row == gameState.pendingRow) return WithdrawAction;
  return CurrentCell(row) == EmptyCell ? ChooseAction : "";
}

bool IsAtStop(int stop, const BoardRect& rect) { return stop >= 0 && &FocusStops[stop].rect == &rect; }

// Blank when empty, as the card shows it.
std::string CellText(ScoreCell cell) { return cell < 0 ? std::string() : std::to_string(cell); }

void ListDice(AccessParts& parts, int pointerStop) {
  for (int die = 0; die < DiceCount; ++die) {
    const Die& shown = gameState.dice[die];
    AccessPart part;
    part.id = DiePart(die);
    part.role = AccessRole::ToggleButton;
    part.name = "Die " + std::to_string(die + 1) + ", " + std::to_string(shown.face + 1);
    part.states = ACS_FOCUSABLE;
    if (shown.keep == 0) part.states |= ACS_PRESSED;
    if (IsAtStop(pointerStop, shown.rect)) part.states |= ACS_FOCUSED;
    if (DiceTakeClicks()) {
      part.action = MarkAction;
    } else {
      part.states |= ACS_DISABLED;
    }
    part.rect = ToRect(shown.rect);
    parts.parts.push_back(part);
  }
}

void ListMessageArea(AccessParts& parts) {
  AccessPart part;
  part.id = MessageAreaPart;
  part.role = AccessRole::Label;
  part.name = gameState.turnsLeft == 0 ? std::string(GameOverText) : RollMessage();
  part.rect = ToRect(MessageRect());
  parts.parts.push_back(part);
}

// Only the current player's card is on the screen; the other player's
// cells have no place.
AccessPart Cell(RowIndex row, int player, int pointerStop) {
  AccessPart cell;
  cell.id = CellPart(row, player);
  cell.role = AccessRole::TableCell;
  cell.name = CellText(gameState.rows[row].score[player]);
  cell.table = CardPart;
  cell.row = row;
  cell.column = 1 + player;
  if (player != gameState.curPlayer) return cell;
  cell.rect = ToRect(gameState.rows[row].rect);
  if (IsScoringRow(row)) cell.states = ACS_FOCUSABLE;
  if (IsAtStop(pointerStop, gameState.rows[row].rect)) cell.states |= ACS_SELECTED | ACS_FOCUSED;
  if (row == gameState.pendingRow) cell.description = "pending";
  cell.action = RowAction(row);
  return cell;
}

AccessPart RowName(RowIndex row) {
  AccessPart name;
  name.id = RowNamePart(row);
  name.role = AccessRole::TableCell;
  name.name = gameState.rows[row].label;
  name.table = CardPart;
  name.row = row;
  name.rect = ToRect(gameState.rows[row].rect);
  return name;
}

// The rows in index order, which is the card's reading order: the left
// column from the top, then the right one. Each row starts with its name,
// so a reader that reads the row it moves to says the row, then the
// players' scores.
void ListCard(AccessParts& parts, int pointerStop) {
  AccessPart card;
  card.id = CardPart;
  card.role = AccessRole::Table;
  card.name = "Score card";
  card.rect = ToRect(boardLayout.cardRect);
  for (const ScoreRow& row : gameState.rows) card.rowHeaders.push_back(row.label);
  card.columnHeaders.push_back("Row");
  for (int player = 0; player < gameState.numPlayers; ++player) card.columnHeaders.push_back(gameState.names[player]);
  parts.parts.push_back(card);
  for (RowIndex row = 0; row < RowCount; ++row) {
    parts.parts.push_back(RowName(row));
    for (int player = 0; player < gameState.numPlayers; ++player) parts.parts.push_back(Cell(row, player, pointerStop));
  }
}

// The name or version text at the left end, the statistics at the right.
void ListStatusLine(HWND mainWindow, AccessParts& parts) {
  AccessPart part;
  part.id = StatusLinePart;
  part.role = AccessRole::Label;
  part.name = gameState.noGameYet ? VersionText : gameState.names[gameState.curPlayer];
  char statistics[64];
  FormatStatistics(statistics);
  if (statistics[0] != '\0') part.name += std::string(", ") + statistics;
  part.rect = StatusRect(mainWindow);
  parts.parts.push_back(part);
}

// The part whose place the stop is; 0 for the action button.
int PartAtStop(int stop) {
  for (int die = 0; die < DiceCount; ++die) {
    if (IsAtStop(stop, gameState.dice[die].rect)) return DiePart(die);
  }
  for (RowIndex row : ScoringRows) {
    if (IsAtStop(stop, gameState.rows[row].rect)) return CellPart(row, gameState.curPlayer);
  }
  return 0;
}

}  // namespace

void NotifyStopFocus(HWND mainWindow, int stop) {
  const int part = PartAtStop(stop);
  // The button is a control, which the reader knows by its own window.
  if (part == 0) {
    NotifyAccessFocus(windowHandles.actionButton, 0);
  } else {
    NotifyAccessFocus(mainWindow, part);
  }
}

void ListBoardParts(HWND mainWindow, AccessParts& parts) {
  if (!gameState.noGameYet) {
    const int pointerStop = StopUnderPointer(mainWindow);
    ListDice(parts, pointerStop);
    ListMessageArea(parts);
    ListCard(parts, pointerStop);
  }
  ListStatusLine(mainWindow, parts);
}

bool DoBoardPartAction(HWND mainWindow, int partId) {
  AccessParts parts;
  ListBoardParts(mainWindow, parts);
  const auto part = std::find_if(parts.parts.begin(), parts.parts.end(),
                                 [partId](const AccessPart& p) { return p.id == partId; });
  if (part == parts.parts.end() || part->action.empty()) return false;
  const RECT& r = part->rect;
  ClickBoard(mainWindow, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  return true;
}
