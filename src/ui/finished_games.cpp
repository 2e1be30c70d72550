#include "ui/finished_games.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "engine/game_log.h"
#include "storage/game_journal.h"
#include "storage/game_record.h"
#include "storage/settings.h"

namespace {

// Past this many games waiting, the oldest waiting game gives way, so a
// journal that never takes a game cannot fill the memory.
constexpr int MostWaiting = 1000;

struct FinishedGames {
  std::optional<PlayedGame> last;
  std::string waiting;  // records not in the journal yet, oldest first
  int waitingCount = 0;
  bool failureReported = false;
};

FinishedGames finished;

void Wait(const std::string& record) {
  if (finished.waitingCount == MostWaiting) {
    finished.waiting.erase(0, finished.waiting.find("\ngame ") + 1);
    --finished.waitingCount;
  }
  finished.waiting += record;
  ++finished.waitingCount;
}

}  // namespace

void KeepFinishedGame() {
  PlayedGame game = LoggedGame();
  game.date = RecordDate(std::time(nullptr));
  const std::string record = FormatGameRecord(game);
  // Only a game logged from its first roll to its end is one: the journal
  // takes nothing it could not read back.
  const RecordReading check = ReadGameRecords(record);
  if (!LoggedGameIsOver() || check.fault) return;
  Wait(record);
  finished.last = std::move(game);
  const int failure = AppendToJournal(settings.journalPath, finished.waiting);
  if (failure == 0) {
    finished.waiting.clear();
    finished.waitingCount = 0;
    return;
  }
  if (finished.failureReported) return;
  finished.failureReported = true;
  std::fprintf(stderr, "vorrel: the journal %s cannot take the game just played (%s); it is kept until one can be written\n",
               settings.journalPath, std::strerror(failure));
}

const PlayedGame* LastFinishedGame() { return finished.last ? &*finished.last : nullptr; }

void ForgetFinishedGames() { finished = FinishedGames{}; }
