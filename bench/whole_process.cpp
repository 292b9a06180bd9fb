// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/whole_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr double kFirstPaintGoal = 150;
constexpr double kPeakMemoryGoal = 40;
constexpr double kFloorRatioGoal = 1.15;

struct ProcessRun {
  // Wall time from just before the spawn until the child has been waited for, including reading
  // its output.
  double seconds;
  // The number the child prints on standard output, read as kilobytes.
  long peakKilobytes;
};

// The process's environment with the interface's language set to `language`.
std::vector<std::string> EnvironmentWithLanguage(const char* language) {
  std::vector<std::string> variables;
  // Every variable is copied except any LANGUAGE=, then one is appended, so the child sees exactly
  // one LANGUAGE.
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("LANGUAGE=")) variables.emplace_back(*variable);
  }
  variables.push_back(std::string("LANGUAGE=") + language);
  return variables;
}

// Spawns the program in the environment, reads the peak memory it prints, waits for it to end and
// fails unless it ends well.
ProcessRun RunToEnd(const char* program, const std::vector<std::string>& environment) {
  std::vector<char*> variables;
  for (const std::string& variable : environment) {
    // The pointers point into `environment`'s strings, which outlive the spawn. The null entry
    // added after the loop ends the list, as posix_spawn requires.
    variables.push_back(const_cast<char*>(variable.c_str()));
  }
  variables.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child writes its standard output into the pipe and closes the read end, which it does not
  // use.
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  char* const arguments[] = {const_cast<char*>(program), nullptr};
  // The clock starts before the spawn, so process creation counts in the time.
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawn(&child, program, &actions, nullptr, arguments, variables.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so read sees end of file once the child exits. With this end
  // left open, read would wait forever.
  close(output[1]);
  if (error != 0) {
    close(output[0]);
    throw std::runtime_error(std::string("cannot start ") + program + ": " + std::strerror(error));
  }
  std::string printed;
  char buffer[64];
  // Reads until end of file (a count of 0). A failed read stops early with what was read so far.
  while (const ssize_t count = read(output[0], buffer, sizeof buffer)) {
    if (count < 0) break;
    printed.append(buffer, static_cast<size_t>(count));
  }
  close(output[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost the child");
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // A crash or a nonzero exit throws, which Registry::Add's wrapper reports as this benchmark's
  // error.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string(program) + " did not reach its first paint");
  }
  // std::stol parses the leading number of the printed text and throws if there is none, which is
  // also reported as the error.
  return {elapsed.count(), std::stol(printed)};
}

}  // namespace

void RegisterWholeProcess(Registry& registry, const char* firstPaintProgram,
                          const char* floorProgram) {
  // The design's Chinese interface, and the English one, which loads its translation.
  const struct {
    const char* title;
    const char* language;
  } interfaces[] = {
      {"Whole process: start offscreen to the first paint with all data", "zh_CN"},
      {"Whole process, English interface: start offscreen to the first paint with all data", "en"},
  };
  for (const auto& [title, language] : interfaces) {
    registry.Add(
        TableRow::Process(title, kFirstPaintGoal, kPeakMemoryGoal,
                          "floor: a bare Qt window with the same fonts, a table of CJK characters, "
                          "a text pane and nine buttons, to its first paint",
                          kFloorRatioGoal),
        [firstPaintProgram, floorProgram, environment = EnvironmentWithLanguage(language)](
            benchmark::State& state) {
          // Both peaks are maxima over all iterations, while the floor's time is summed and then
          // divided by the iterations below.
          long peak = 0;
          long floorPeak = 0;
          double floorSeconds = 0;
          // The two take turns, so that whatever else the machine does falls on both alike.
          for (auto _ : state) {
            // The floor runs first and the program right after, with the same environment.
            const ProcessRun floor = RunToEnd(floorProgram, environment);
            const ProcessRun run = RunToEnd(firstPaintProgram, environment);
            // Only the program's own time is the iteration's time; the floor's time goes into a
            // counter.
            state.SetIterationTime(run.seconds);
            peak = std::max(peak, run.peakKilobytes);
            floorPeak = std::max(floorPeak, floor.peakKilobytes);
            floorSeconds += floor.seconds;
          }
          // Kilobytes become megabytes: for example, 40960 gives 40.0, exactly the memory goal.
          state.counters[kPeakMegabytesCounter] = peak / 1024.0;
          state.counters[kFloorPeakMegabytesCounter] = floorPeak / 1024.0;
          // kAvgIterations divides the summed floor time by the number of iterations, giving the
          // floor's mean time in milliseconds.
          state.counters[kFloorMillisecondsCounter] =
              benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
        });
  }
}
