// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Collects the median of every benchmark and prints them as one Markdown table: the action, its
// median time, its ratio to the baseline it is measured against, and its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One benchmark's row: its goals and, for a scan, the benchmark of its baseline.
struct TableRow {
  static TableRow Baseline(std::string action) { return {std::move(action), 0, {}, 0, 0, {}}; }
  static TableRow Action(std::string action, double goalMilliseconds) {
    return {std::move(action), goalMilliseconds, {}, 0, 0, {}};
  }
  static TableRow Scan(std::string action, double goalMilliseconds, std::string baseline,
                       double goalRatio) {
    return {std::move(action), goalMilliseconds, std::move(baseline), goalRatio, 0, {}};
  }
  // A whole process, started in turn with the floor it is measured against, whose time and peak
  // memory it reports in counters of its own.
  static TableRow Process(std::string action, double goalMilliseconds, double goalPeakMegabytes,
                          std::string floor, double goalRatio) {
    return {std::move(action), goalMilliseconds, {}, goalRatio, goalPeakMegabytes, std::move(floor)};
  }

  std::string action;
  double goalMilliseconds;  // 0: no time goal
  std::string baseline;     // empty: no baseline
  double goalRatio;
  double goalPeakMegabytes;  // for a whole process, which reports its peak memory
  std::string floor;         // for a whole process: what its floor is
};

// The counters in which a benchmark of a whole process reports its peak memory, and its floor's
// time and peak memory.
inline constexpr char kPeakMegabytesCounter[] = "peak_MB";
inline constexpr char kFloorMillisecondsCounter[] = "floor_ms";
inline constexpr char kFloorPeakMegabytesCounter[] = "floor_peak_MB";

class TableReporter : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(std::vector<TableRow> rows) : rows_(std::move(rows)) {}

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Median {
    double milliseconds = 0;
    double peakMegabytes = 0;
    double floorMilliseconds = 0;
    double floorPeakMegabytes = 0;
    std::string error;
  };

  std::vector<TableRow> rows_;
  std::map<std::string, Median> medians_;
};
