/*
 * Turns finished games into lines of text and reads such text back, checking it as it goes. A
 * record is a game line, one player line per player, the turns in playing order and an end line
 * with the totals. ReadGameRecords feeds RecordReader one line at a time; Line picks the method
 * for the first word, and that method moves the game in progress forward or returns a fault.
 * Reading stops at the first fault, and a game joins the result only when its end line agrees with
 * the score cards rebuilt from its turns.
 */
#include "storage/game_record.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/api/code_page.h"

namespace {

constexpr char Kept = '-';
constexpr char Thrown = 'x';
constexpr std::size_t TurnWords = 4;  // turn N ROLL ROW, before any throw

// Faces are held as 0 to 5 and written as '1' to '6'; Turn subtracts the same '1' when reading.
char FaceLetter(std::int16_t face) { return static_cast<char>('1' + face); }

std::string RollText(const Faces& faces) {
  std::string text;
  for (std::int16_t face : faces) text += FaceLetter(face);
  return text;
}

// Bit i stands for die i, and the first die is written first: thrown = 5 (bits 0 and 2) gives
// "x-x--".
std::string ThrowText(unsigned thrown) {
  std::string text;
  for (int i = 0; i < DiceCount; ++i) text += (thrown >> i & 1) ? Thrown : Kept;
  return text;
}

// The record's row number, 1..13 in card order, of a card row.
int RowNumber(RowIndex row) {
  return static_cast<int>(std::find(std::begin(ScoringRows), std::end(ScoringRows), row) - std::begin(ScoringRows)) + 1;
}

// A name stays on its line whatever it holds.
std::string NameText(const std::string& name) {
  std::string line = win::ToUtf8(name);
  // The cast matters: where char is signed, the bytes of a UTF-8 letter beyond ASCII would be
  // negative, count as below 0x20 and turn into spaces. A line break in a name would otherwise
  // start a new record line.
  std::replace_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
  return line;
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// Splits at runs of spaces and tabs, so no word is ever empty. The words are views into the line,
// which must outlive them; Player relies on this to find a word's position in the line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return words;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// The whole text must be the number: "12a", "+3" and the empty text give nothing, while leading
// zeros pass. Callers compare the result directly with the value they expect, and an empty result
// is unequal to any number.
std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc{} || stop != text.data() + text.size() || value < lowest || value > highest) return std::nullopt;
  return value;
}

// 2026-12-18T10:15:00: each field's digits and range.
bool IsLocalTime(std::string_view text) {
  struct Field {
    std::size_t at;
    std::size_t digits;
    int lowest;
    int highest;
    char after;
  };
  // Fields are checked one by one, not against the calendar, so a day of 31 passes in any month.
  // Second 60 leaves room for a leap second.
  constexpr Field fields[] = {
      {0, 4, 0, 9999, '-'}, {5, 2, 1, 12, '-'}, {8, 2, 1, 31, 'T'}, {11, 2, 0, 23, ':'}, {14, 2, 0, 59, ':'}, {17, 2, 0, 60, '\0'},
  };
  if (text.size() != 19) return false;
  return std::all_of(std::begin(fields), std::end(fields), [&](const Field& f) {
    const std::string_view digits = text.substr(f.at, f.digits);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool separated = f.after == '\0' || text[f.at + f.digits] == f.after;
    return allDigits && separated && WholeNumber(digits, f.lowest, f.highest).has_value();
  });
}

using Fault = std::optional<std::string>;

// Holds the state between lines: game_ has a value exactly from an accepted game line to its
// accepted end line, and the methods for the lines between may use it unchecked because Line tests
// it first. A returned fault means the line was refused; an empty one means it was taken or
// skipped.
class RecordReader {
 public:
  Fault Line(std::string_view line, int number);
  Fault Finish();
  std::vector<PlayedGame> games;

 private:
  Fault Game(std::string_view line, const std::vector<std::string_view>& words);
  Fault Player(std::string_view line, const std::vector<std::string_view>& words);
  Fault Turn(std::string_view line, const std::vector<std::string_view>& words);
  Fault End(std::string_view line, const std::vector<std::string_view>& words);

  std::optional<PlayedGame> game_;  // the game being read
  int gameLine_ = 0;
  int names_ = 0;
  // Each player's score card, filled again turn by turn, to catch a row used twice and to check
  // the totals at the end.
  std::array<PlayedCard, MaxPlayers> cards_{};
};

Fault RecordReader::Line(std::string_view line, int number) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> words = Words(line);
  // Blank lines and comment lines are skipped even inside a game, and still count in the line
  // numbers.
  if (words.empty() || words[0][0] == '#') return std::nullopt;
  using Reading = Fault (RecordReader::*)(std::string_view, const std::vector<std::string_view>&);
  struct Kind {
    std::string_view word;
    Reading read;
    bool inGame;  // the line belongs inside a game, after its "game" line
  };
  static constexpr Kind kinds[] = {
      {"game", &RecordReader::Game, false},
      {"player", &RecordReader::Player, true},
      {"turn", &RecordReader::Turn, true},
      {"end", &RecordReader::End, true},
  };
  const Kind* kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind& k) { return k.word == words[0]; });
  if (kind == std::end(kinds)) return Quoted(words[0]) + " does not begin a line of a game record";
  if (kind->inGame && !game_) return Quoted(words[0]) + " outside a game";
  if (!kind->inGame && game_) return "a new game before the end of the one that began on line " + std::to_string(gameLine_);
  // Noted before the game line is read, so that a later fault can name the line on which the
  // unfinished game began.
  if (!kind->inGame) gameLine_ = number;
  return (this->*kind->read)(line, words);
}

Fault RecordReader::Finish() {
  if (game_) return "the game that began on line " + std::to_string(gameLine_) + " has no end";
  return std::nullopt;
}

Fault RecordReader::Game(std::string_view, const std::vector<std::string_view>& words) {
  if (words.size() != 3) return std::string("a game line is: game DATE PLAYERS");
  if (!IsLocalTime(words[1])) return Quoted(words[1]) + " is not a date and time such as 2026-12-18T10:15:00";
  const auto players = WholeNumber(words[2], 1, MaxPlayers);
  if (!players) return "a game has 1 or 2 players, not " + Quoted(words[2]);
  game_.emplace();
  game_->date = words[1];
  game_->players = *players;
  // The name count and the cards outlive a game, so each new one has to clear them.
  names_ = 0;
  cards_.fill(EmptyPlayedCard());
  return std::nullopt;
}

Fault RecordReader::Player(std::string_view line, const std::vector<std::string_view>& words) {
  // Names come in order, one per player. Once all are in, names_ equals the number of players and
  // a further player line is refused, also between turns.
  if (words.size() < 2 || WholeNumber(words[1], 1, MaxPlayers) != names_ + 1 || names_ >= game_->players) {
    return "expected " + (names_ < game_->players ? "player " + std::to_string(names_ + 1) : std::string("a turn"));
  }
  // The name is the rest of the line after one space, as it was entered.
  const std::size_t number = static_cast<std::size_t>(words[1].data() - line.data()) + words[1].size();
  // Just one space is dropped, so a name keeps any further leading spaces; a line that stops after
  // the number gives an empty name.
  const std::string_view name = number < line.size() ? line.substr(number + 1) : std::string_view{};
  game_->names[names_++] = win::ToCp1252(name);
  return std::nullopt;
}

Fault RecordReader::Turn(std::string_view, const std::vector<std::string_view>& words) {
  // Players alternate, so the count of turns tells who is next: with two players, after 5 turns 5
  // % 2 = 1, the second player.
  const int player = static_cast<int>(game_->turns.size()) % game_->players;
  if (names_ < game_->players) return "a turn before player " + std::to_string(names_ + 1) + "'s name";
  if (game_->turns.size() >= static_cast<std::size_t>(TurnsPerPlayer * game_->players)) return std::string("a turn after the last one");
  if (words.size() < 2 || WholeNumber(words[1], 1, MaxPlayers) != player + 1) {
    return "a turn out of order: player " + std::to_string(player + 1) + " plays now";
  }
  // With fewer than four words this subtraction wraps round, but the size test below refuses the
  // line before the result is used. "turn 1 13355 xx--- 24355 4" has six words: one throw, two
  // rolls.
  const std::size_t throws = (words.size() - TurnWords) / 2;
  if (words.size() < TurnWords || (words.size() - TurnWords) % 2 != 0 || throws >= RollsPerTurn) {
    return std::string("a turn is: turn N ROLL [THROW ROLL [THROW ROLL]] ROW");
  }
  PlayedTurn turn;
  turn.player = static_cast<std::int16_t>(player);
  turn.rolls = static_cast<std::int16_t>(throws + 1);
  for (std::size_t k = 0; k <= throws; ++k) {
    // Rolls stand at words 2, 4 and 6, and the throw that led to roll k just before it, at 1 + 2k.
    const std::string_view roll = words[2 + 2 * k];
    if (roll.size() != DiceCount) return "a roll of " + std::to_string(roll.size()) + " dice: " + Quoted(roll);
    for (int i = 0; i < DiceCount; ++i) {
      if (roll[i] < '1' || roll[i] > '6') return "a face outside 1 to 6 in " + Quoted(roll);
      turn.faces[k][i] = static_cast<std::int16_t>(roll[i] - '1');
    }
    if (k == 0) continue;
    const std::string_view mask = words[1 + 2 * k];
    const bool wellFormed = mask.size() == DiceCount && std::all_of(mask.begin(), mask.end(), [](char c) { return c == Kept || c == Thrown; });
    if (!wellFormed || mask.find(Thrown) == std::string_view::npos) {
      return Quoted(mask) + " is not a throw: five dice, x for one thrown again, - for one kept, at least one x";
    }
    for (int i = 0; i < DiceCount; ++i) {
      if (mask[i] == Thrown) {
        turn.thrown[k - 1] = static_cast<std::uint8_t>(turn.thrown[k - 1] | 1 << i);
      } else if (turn.faces[k][i] != turn.faces[k - 1][i]) {
        // Compared die by die, not as a sorted hand: a kept die must show the same face in the
        // same place in both rolls.
        return "die " + std::to_string(i + 1) + " was kept but changed from " + FaceLetter(turn.faces[k - 1][i]) + " to " +
               FaceLetter(turn.faces[k][i]);
      }
    }
  }
  const auto row = WholeNumber(words.back(), 1, static_cast<int>(std::size(ScoringRows)));
  if (!row) return "a row outside 1 to 13: " + Quoted(words.back());
  turn.row = ScoringRows[*row - 1];
  PlayedCard& card = cards_[player];
  // Tested before scoring, while an empty cell still shows that the row is free.
  if (card[turn.row] != EmptyCell) return "row " + std::to_string(*row) + " of player " + std::to_string(player + 1) + " filled twice";
  ScoreTurn(card, turn);
  game_->turns.push_back(turn);
  return std::nullopt;
}

Fault RecordReader::End(std::string_view, const std::vector<std::string_view>& words) {
  if (game_->turns.size() != static_cast<std::size_t>(TurnsPerPlayer * game_->players)) {
    return "the game ends after " + std::to_string(game_->turns.size()) + " of its " +
           std::to_string(TurnsPerPlayer * game_->players) + " turns";
  }
  if (words.size() != static_cast<std::size_t>(1 + game_->players)) return "an end line gives each player's total";
  for (int p = 0; p < game_->players; ++p) {
    const int total = CardTotal(cards_[p]);
    // A number above the total is out of range and gives an empty result, which differs from the
    // total just as a smaller number does.
    if (WholeNumber(words[1 + p], 0, total) != total) {  // no more than the card holds
      return "player " + std::to_string(p + 1) + "'s total is " + std::to_string(total) + ", not " + Quoted(words[1 + p]);
    }
    game_->totals[p] = total;
  }
  games.push_back(std::move(*game_));
  // Moving the game out leaves game_ still holding a value; without the reset the next game line
  // would be refused as starting inside this one.
  game_.reset();
  return std::nullopt;
}

}  // namespace

std::string RecordDate(std::time_t when) {
  std::tm local{};
  // This text stays when the time cannot be converted, and is itself a date the reader accepts.
  char text[32] = "1970-01-01T00:00:00";
  if (localtime_r(&when, &local)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Writes the form RecordReader takes. Totals are copied from the game, not worked out here, so a
// game whose totals disagree with its turns is written but refused when read back.
std::string FormatGameRecord(const PlayedGame& game) {
  std::string text;
  text.append("game ").append(game.date).append(" ").append(std::to_string(game.players)).append("\n");
  for (int p = 0; p < game.players; ++p) {
    text.append("player ").append(std::to_string(p + 1)).append(" ").append(NameText(game.names[p])).append("\n");
  }
  for (const PlayedTurn& turn : game.turns) {
    text.append("turn ").append(std::to_string(turn.player + 1)).append(" ").append(RollText(turn.faces[0]));
    // The throw at k - 1 lies between rolls k - 1 and k, so a turn of three rolls writes two
    // throws.
    for (int k = 1; k < turn.rolls; ++k) text.append(" ").append(ThrowText(turn.thrown[k - 1])).append(" ").append(RollText(turn.faces[k]));
    text.append(" ").append(std::to_string(RowNumber(turn.row))).append("\n");
  }
  text.append("end");
  for (int p = 0; p < game.players; ++p) text.append(" ").append(std::to_string(game.totals[p]));
  return text.append("\n");
}

RecordReading ReadGameRecords(std::string_view text) {
  RecordReader reader;
  RecordReading reading;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a line break ends at the end of the text, and the next start then lies
    // past it, which ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (auto fault = reader.Line(text.substr(at, end - at), ++number)) {
      reading.fault = RecordFault{number, std::move(*fault)};
      break;
    }
    at = end + 1;
  }
  if (!reading.fault) {
    // Asked only when every line was accepted; a game left open is reported at the last line read.
    if (auto fault = reader.Finish()) reading.fault = RecordFault{number, std::move(*fault)};
  }
  // Games completed before a fault are handed over along with it.
  reading.games = std::move(reader.games);
  return reading;
}
