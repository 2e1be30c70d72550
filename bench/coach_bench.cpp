// The coach: the whole table on one thread and on every core (its size as
// a counter), and the best move for a mid-game position at each throw.
#include <benchmark/benchmark.h>

#include "coach/advice.h"
#include "coach/coach_table.h"

namespace {

void TableBuild(benchmark::State& state) {
  for (auto _ : state) {
    const CoachTable table = BuildCoachTable(CoachRules{}, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(table.Remaining({0, false, 0}));
    state.counters["table_MB"] = static_cast<double>(table.Bytes()) / 1e6;
  }
}
BENCHMARK(TableBuild)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// Five rows filled, the bonus within reach, the five-of-a-kind row holding points.
Position MidGame(int rollCount) {
  Position position{};
  for (ScoreCell& cell : position.card) cell = EmptyCell;
  position.card[RowOnes] = 3;
  position.card[RowTwos] = 6;
  position.card[RowFives] = 15;
  position.card[RowFullHouse] = 25;
  position.card[RowVorrel] = 50;
  const std::int16_t faces[DiceCount] = {5, 1, 5, 2, 4};
  for (int i = 0; i < DiceCount; ++i) position.faces[i] = faces[i];
  position.rollCount = rollCount;
  return position;
}

void BestMove(benchmark::State& state) {
  static const CoachTable table = BuildCoachTable();
  const Position position = MidGame(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Advise(table, position).choices.front());
}
BENCHMARK(BestMove)->DenseRange(1, 3)->ArgName("throw")->Unit(benchmark::kMicrosecond);

}  // namespace
