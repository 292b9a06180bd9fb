// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of the dictionary, run on its generated data. Prints one Markdown table of the
// medians over the repetitions to standard output; the progress goes to standard error. With
// --handwriting_accuracy, a second table follows: how often the handwriting recognizer and zinnia
// find the right character, on a drawing of every character by each hand.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "bench/form_benchmarks.h"
#include "bench/grid_paint.h"
#include "bench/handwriting.h"
#include "bench/input_to_paint.h"
#include "bench/practice_sheet.h"
#include "bench/stroke_order.h"
#include "bench/table_reporter.h"
#include "bench/whole_process.h"
#include "form/form1.h"

int main(int argc, char** argv) {
  // Our own flag is taken out before Google Benchmark reads the rest.
  char** const accuracyFlag =
      std::find(argv + 1, argv + argc, std::string_view("--handwriting_accuracy"));
  const bool accuracy = accuracyFlag != argv + argc;
  if (accuracy) {
    std::rotate(accuracyFlag, accuracyFlag + 1, argv + argc);
    --argc;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The dictionary finds its files in the working directory.
  std::filesystem::current_path(VESKORA_DATA_DIR);
  // The window painted here and the programs started here run without a display, on a screen
  // large enough for the window at its design size.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VESKORA_OFFSCREEN_SCREEN, 1);
  // The settings are the defaults, whatever the user running the benchmarks has set.
  const std::string settings =
      (std::filesystem::temp_directory_path() / "veskora-bench-settings").string();
  setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationTitle);

  Registry registry;
  RegisterFormBenchmarks(registry);
  RegisterGridPaint(registry);
  RegisterInputToPaint(registry);
  RegisterStrokeOrder(registry);
  RegisterHandwriting(registry, VESKORA_ZINNIA_MODEL);
  RegisterPracticeSheet(registry);
  RegisterWholeProcess(registry, VESKORA_FIRST_PAINT_PROGRAM, VESKORA_BARE_FIRST_PAINT_PROGRAM);
  TableReporter reporter(registry.Rows());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (accuracy) {
    std::cout << "\n";
    PrintHandwritingAccuracy(std::cout, VESKORA_ZINNIA_MODEL);
  }
  return 0;
}
