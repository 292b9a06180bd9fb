// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of this program with their rows of the table. Every benchmark times itself, so
// that what brings the form into the state the user would be in stays outside the measure.
#pragma once

#include <benchmark/benchmark.h>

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

// Runs `prepare` and then `act` once per iteration and counts the time of `act` alone. `act` runs
// inside the function TimedPart, which a profiler can single out (valgrind's --toggle-collect).
void TimeEach(benchmark::State& state, const std::function<void()>& prepare,
              const std::function<void()>& act);
