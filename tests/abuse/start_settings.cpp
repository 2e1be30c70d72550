#include "start_settings.h"

#include <cstdlib>
#include <ctime>
#include <iterator>

#include "storage/high_score_table.h"

namespace abuse {

namespace {

std::string Entry(const char* name, std::int16_t score) {
  std::tm date{};
  date.tm_year = 126;
  date.tm_mon = 11;
  date.tm_mday = 18;
  return EncodeHighScore(MakeHighScoreRecord(name, score, date));
}

// Valid entries around damaged ones: a text of the wrong form, one whose
// check fails, one cut short, a missing rank.
std::string DamagedHighScores() {
  std::string failedCheck = Entry("Mara", 240);
  failedCheck[4] = failedCheck[4] == 'A' ? 'B' : 'A';
  std::string cutShort = Entry("Ines", 180);
  cutShort.pop_back();
  return "[Players]\nNumber=1\nName1=Vera\n[High Scores]\nScore1=" + Entry("Vera", 312) +
         "\nScore2=QQQQ\nScore3=" + failedCheck + "\nScore4=" + cutShort + "\nScore6=" + Entry("Otto", 95) + "\n";
}

}  // namespace

std::string ChooseStartSettings(std::mt19937& random) {
  // The entries' filler comes from rand(): the seed decides it too.
  std::srand(random());
  const std::string files[] = {
      "[Players]\nNumber=1\n",
      "[Players]\nNumber=2\nName1=Ann\nName2=Bot\n[Options]\nOptions=4\nStrength=Good\n",
      "[Players]\nNumber=2\n[Options]\nOptions=65535\nStrength=beginner\n",
      "[Options]\nColor1=16\nColor2=4294967295\nColor3=-3\nColor4=x9\nColor5=99999999999\n",
      "[Players]\nNumber=2\nName1=Élise-Françoise Ångström-Øverød\nName2=Zoë Müller\n",
      DamagedHighScores(),
      "",
  };
  return files[std::uniform_int_distribution<std::size_t>(0, std::size(files) - 1)(random)];
}

}  // namespace abuse
