// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/registry.h"

#include <chrono>
#include <exception>

// The benchmark is named by row.action, and TableReporter matches medians to rows by that name.
// Two rows with one action would therefore share an entry. With manual time, a run reports only
// what it passes to SetIterationTime, so it must time itself, as TimeEach does.
void Registry::Add(TableRow row, std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark(row.action.c_str(),
                               [run = std::move(run)](benchmark::State& state) {
                                 try {
                                   run(state);
                                 } catch (const std::exception& error) {
                                   state.SkipWithError(error.what());
                                 }
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  rows_.push_back(std::move(row));
}

// Kept out of line so the timed part appears as a function of its own to a profiler.
[[gnu::noinline]] void TimedPart(const std::function<void()>& act) { act(); }

void TimeEach(benchmark::State& state, const std::function<void()>& prepare,
              const std::function<void()>& act) {
  for (auto _ : state) {
    prepare();
    // The clock starts after prepare, so prepare's cost stays outside the measure. The elapsed
    // time goes to SetIterationTime in seconds.
    const auto start = std::chrono::steady_clock::now();
    TimedPart(act);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
  }
}
