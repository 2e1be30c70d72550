// The game record: written and read back unchanged, names in UTF-8 on disk
// and Windows-1252 inside, and every kind of damage refused at its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/game_record.h"

namespace {

// A card of 66666 on every turn: 30 in Sixes, 30, 30, 25 for the full
// house, 50 and then Chance with the extra 100: 295, no BONUS.
constexpr int SixesCardTotal = 295;

// A sound game as lines, each player's turn t scoring row t + 1; `throws`
// picks the turns reached by throwing again.
std::vector<std::string> SixesGame(int players, const std::vector<std::string>& names) {
  std::vector<std::string> lines = {"game 2026-12-18T10:15:00 " + std::to_string(players)};
  for (int p = 0; p < players; ++p) lines.push_back("player " + std::to_string(p + 1) + " " + names[p]);
  const char* rolls[] = {"66666", "16666 x---- 66666", "12666 x---- 62666 -x--- 66666"};
  for (int t = 0; t < 13; ++t) {
    for (int p = 1; p <= players; ++p) {
      lines.push_back("turn " + std::to_string(p) + " " + rolls[(t + p) % 3] + " " + std::to_string(t + 1));
    }
  }
  lines.push_back(players == 1 ? "end 295" : "end 295 295");
  return lines;
}

std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(GameRecordTest, GamesReadBackAsWritten) {
  const std::string text = Text(SixesGame(2, {"Anna Maria von Berg", "Jos\u00e9 \u00d1u\u00f1ez \u20ac"})) +
                           "# a comment, and a blank line\n\n" + Text(SixesGame(1, {""}));
  const RecordReading reading = ReadGameRecords(text);
  ASSERT_FALSE(reading.fault) << reading.fault->line << ": " << reading.fault->what;
  ASSERT_EQ(reading.games.size(), 2u);

  const PlayedGame& game = reading.games[0];
  EXPECT_EQ(game.date, "2026-12-18T10:15:00");
  EXPECT_EQ(game.players, 2);
  EXPECT_EQ(game.names[0], "Anna Maria von Berg");
  EXPECT_EQ(game.names[1], "Jos\xE9 \xD1u\xF1" "ez \x80");  // Windows-1252
  EXPECT_EQ(game.totals[0], SixesCardTotal);
  EXPECT_EQ(game.totals[1], SixesCardTotal);
  ASSERT_EQ(game.turns.size(), 26u);
  const PlayedTurn& third = game.turns[2];  // player 1's second turn: two throws
  EXPECT_EQ(third.player, 0);
  EXPECT_EQ(third.rolls, 3);
  EXPECT_EQ(third.thrown[0], 0b00001);
  EXPECT_EQ(third.thrown[1], 0b00010);
  EXPECT_EQ(third.faces[1][1], 1);  // a 2
  EXPECT_EQ(third.row, RowTwos);
  EXPECT_EQ(game.turns[25].row, RowChance);

  EXPECT_EQ(FormatGameRecord(reading.games[0]) + FormatGameRecord(reading.games[1]),
            Text(SixesGame(2, {"Anna Maria von Berg", "Jos\u00e9 \u00d1u\u00f1ez \u20ac"})) + Text(SixesGame(1, {""})));
}

// A name never breaks its line, whatever bytes it holds.
TEST(GameRecordTest, NameStaysOnItsLine) {
  PlayedGame game = ReadGameRecords(Text(SixesGame(1, {"x"}))).games.at(0);
  game.names[0] = "two\nlines\r";
  const RecordReading again = ReadGameRecords(FormatGameRecord(game));
  ASSERT_FALSE(again.fault);
  EXPECT_EQ(again.games.at(0).names[0], "two lines ");
}

struct Damage {
  int line;                // 1-based line of the one-player sixes game replaced (0: none)
  std::string replacement; // the new line, or "" to remove it
  int faultLine;
  std::string what;
};

TEST(GameRecordTest, DamagedRecordIsRefusedAtItsLine) {
  const Damage damages[] = {
      {3, "turn 1 66766 1", 3, "a face outside 1 to 6"},
      {3, "turn 1 06666 1", 3, "a face outside 1 to 6"},
      {3, "turn 1 6666 1", 3, "a roll of 4 dice"},
      {3, "turn 1 666666 1", 3, "a roll of 6 dice"},
      {4, "turn 1 16666 x---- 26665 2", 4, "die 5 was kept but changed from 6 to 5"},
      {4, "turn 1 16666 ----- 16666 2", 4, "is not a throw"},
      {4, "turn 1 16666 x--- 66666 2", 4, "is not a throw"},
      {5, "turn 1 66666 2", 5, "row 2 of player 1 filled twice"},
      {5, "turn 1 66666 14", 5, "a row outside 1 to 13"},
      {3, "turn 2 66666 1", 3, "a turn out of order"},
      {3, "turn 1 66666 x---- 66666 x---- 66666 x---- 66666 1", 3, "a turn is:"},
      {16, "end 294", 16, "player 1's total is 295, not \"294\""},
      {16, "end 295 0", 16, "each player's total"},
      {15, "", 15, "ends after 12 of its 13 turns"},
      {16, "", 15, "the game that began on line 17 has no end"},
      {2, "", 2, "a turn before player 1's name"},
      {1, "game 2026-13-18T10:15:00 1", 1, "not a date and time"},
      {1, "game 2026-12-18 1", 1, "not a date and time"},
      {1, "game 2026-12-18T10:15:00 3", 1, "1 or 2 players"},
      {1, "", 1, "\"player\" outside a game"},
      {9, "game 2026-12-18T10:15:00 1", 9, "a new game before the end of the one that began on line 17"},
      {9, "throw 1 66666", 9, "does not begin a line"},
  };
  for (const Damage& damage : damages) {
    std::vector<std::string> lines = SixesGame(1, {"Anna"});
    if (damage.replacement.empty()) {
      lines.erase(lines.begin() + damage.line - 1);
    } else {
      lines[damage.line - 1] = damage.replacement;
    }
    SCOPED_TRACE(damage.replacement.empty() ? "line " + std::to_string(damage.line) + " removed" : damage.replacement);
    // The sound game before it is still read.
    const RecordReading reading = ReadGameRecords(Text(SixesGame(1, {"Bo"})) + Text(lines));
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(reading.fault->line, 16 + damage.faultLine);
    EXPECT_NE(reading.fault->what.find(damage.what), std::string::npos) << reading.fault->what;
    EXPECT_EQ(reading.games.size(), 1u);
  }
}

}  // namespace
