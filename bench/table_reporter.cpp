// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/table_reporter.h"

#include <cstdio>
#include <iostream>

namespace {

// Registry::Add sets milliseconds for every benchmark, but the unit is taken from each run. The
// final return covers a unit outside the four cases.
double ToMilliseconds(double time, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return time / 1e6;
    case benchmark::kMicrosecond: return time / 1e3;
    case benchmark::kMillisecond: return time;
    case benchmark::kSecond: return time * 1e3;
  }
  return time;
}

std::string Format(const char* format, double value) {
  char text[64];
  // snprintf cuts the text at 63 characters; every format used here holds a single number.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Three significant digits or more, as a time is read.
std::string Milliseconds(double ms) {
  // For example, 0.4567 gives "0.457 ms", 4.567 gives "4.57 ms", 45.67 gives "45.7 ms" and 456.7
  // gives "456.7 ms".
  return Format(ms < 1 ? "%.3f ms" : ms < 10 ? "%.2f ms" : "%.1f ms", ms);
}

std::string Mark(bool met) { return met ? "met" : "**missed**"; }

}  // namespace

bool TableReporter::ReportContext(const Context& context) {
  // The context goes to the error stream so that standard output holds only the table. Returning
  // true lets the runs go ahead.
  PrintBasicContext(&GetErrorStream(), context);
  return true;
}

// Only the medians over the repetitions go into the table; the progress goes to the error stream.
void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string& action = run.run_name.function_name;
    if (run.error_occurred) {
      // The error is kept under the action, so Finalize prints a failed row for it instead of a
      // time.
      medians_[action].error = run.error_message;
      GetErrorStream() << action << ": " << run.error_message << std::endl;
      continue;
    }
    // Single repetitions and the other aggregates, such as the mean, are passed over.
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    Median& median = medians_[action];
    median.milliseconds = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
    auto counter = [&run](const char* name) {
      const auto found = run.counters.find(name);
      // A counter the run did not set reads as 0, as it does for every benchmark other than a
      // whole process.
      return found == run.counters.end() ? 0.0 : found->second.value;
    };
    median.peakMegabytes = counter(kPeakMegabytesCounter);
    median.floorMilliseconds = counter(kFloorMillisecondsCounter);
    median.floorPeakMegabytes = counter(kFloorPeakMegabytesCounter);
    GetErrorStream() << action << ": " << Milliseconds(median.milliseconds) << std::endl;
  }
}

void TableReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  out << "| action | median | ratio to baseline | goal | |\n|---|---:|---:|---|---|\n";
  // Rows are printed in registration order, whatever order the benchmarks ran in.
  for (const TableRow& row : rows_) {
    if (!medians_.contains(row.action)) continue;  // left out by a filter
    const Median& median = medians_[row.action];
    if (!median.error.empty()) {
      out << "| " << row.action << " | failed: " << median.error << " | | | **missed** |\n";
      continue;
    }
    std::string ratio;
    std::string goals;
    bool met = true;
    // A goal of 0 leaves `met` true and `goals` empty, so the mark column stays blank unless a
    // ratio goal follows.
    if (row.goalMilliseconds > 0) {
      goals = "≤ " + Format("%g", row.goalMilliseconds) + " ms";
      met = median.milliseconds <= row.goalMilliseconds;
    }
    if (!row.floor.empty()) {
      // A whole process's floor gets two rows of its own, its time and its peak memory, printed
      // above the process's row.
      out << "| " << row.floor << " | " << Milliseconds(median.floorMilliseconds) << " | | | |\n"
          << "| " << row.floor << ": peak memory | "
          << Format("%.1f MB", median.floorPeakMegabytes) << " | | | |\n";
    }
    if (!row.baseline.empty() || !row.floor.empty()) {
      const double floor = row.floor.empty() ? medians_[row.baseline].milliseconds
                                             : median.floorMilliseconds;
      // For example, a median of 120 ms over a floor of 110 ms prints "1.09×", which meets a 1.15
      // goal; 130 ms gives "1.18×", which misses it.
      const double times = median.milliseconds / floor;
      ratio = Format("%.2f×", times);
      if (row.goalRatio > 0) {
        goals += ", ≤ " + Format("%g", row.goalRatio) + "×";
        met = met && times <= row.goalRatio;
      }
    }
    out << "| " << row.action << " | " << Milliseconds(median.milliseconds) << " | " << ratio
        << " | " << goals << " | " << (goals.empty() ? "" : Mark(met)) << " |\n";
    if (row.goalPeakMegabytes > 0) {
      // The memory row is marked on its own and does not affect the time row's mark above it.
      out << "| " << row.action << ": peak memory | " << Format("%.1f MB", median.peakMegabytes)
          << " | | ≤ " << Format("%g", row.goalPeakMegabytes) << " MB | "
          << Mark(median.peakMegabytes <= row.goalPeakMegabytes) << " |\n";
    }
  }
  out.flush();
}
