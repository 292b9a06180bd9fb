// The benchmarks of this program with their rows of the table. Every benchmark times itself, so
// that what brings the form into the state the user would be in stays outside the measure.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "bench/table_reporter.h"

class Registry {
 public:
  // A benchmark that fails (a missing data file, say) reports the error instead of a time.
  void Add(TableRow row, std::function<void(benchmark::State&)> run);
  const std::vector<TableRow>& Rows() const { return rows_; }

 private:
  std::vector<TableRow> rows_;
};

// Runs `prepare` and then `act` once per iteration and counts the time of `act` alone.
template <class Prepare, class Act>
void TimeEach(benchmark::State& state, Prepare prepare, Act act) {
  for (auto _ : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    act();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
  }
}
