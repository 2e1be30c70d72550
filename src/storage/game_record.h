// The game record: played games as plain UTF-8 text, one after another, so
// that people can read them and the coach can review them. Lines starting
// with '#' and blank lines are ignored.
//
//   game 2026-12-18T10:15:00 2             the local date and time, the number of players
//   player 1 Anna                          each player's name, the rest of the line
//   player 2 José
//   turn 1 35526 x--xx 31512 ---x- 31552 3 a turn: the first roll, each throw (x: the die
//   ...                                    was thrown again, -: kept) and the roll after
//                                          it, then the row scored, 1..13 in card order
//   end 231 187                            each player's TOTAL SCORE
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/played_game.h"

// The local date and time as a game line gives them: 2026-12-18T10:15:00.
std::string RecordDate(std::time_t when);

// The game's lines, each ending in a line feed; names are written as UTF-8.
std::string FormatGameRecord(const PlayedGame& game);

// Where a record stops being a sound record, and why.
struct RecordFault {
  int line = 0;  // 1 for the first line
  std::string what;
};

struct RecordReading {
  std::vector<PlayedGame> games;     // the sound games before the fault
  std::optional<RecordFault> fault;
};

// Reads every game of the text. The first line that cannot belong to a
// sound game stops the reading: a face outside 1..6, a wrong number of
// dice, a kept die that changed, a row filled twice, a turn out of order, a
// total that is not the card's, a game without its end.
RecordReading ReadGameRecords(std::string_view text);
