#include "bench/whole_process.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {

constexpr double kFirstPaintGoal = 150;
constexpr double kPeakMemoryGoal = 80;

struct ProcessRun {
  double seconds;
  long peakKilobytes;
};

// Spawns the program, waits for it to end and fails unless it ends well.
ProcessRun RunToEnd(const char* program) {
  char* const arguments[] = {const_cast<char*>(program), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (const int error = posix_spawn(&child, program, nullptr, nullptr, arguments, environ)) {
    throw std::runtime_error(std::string("cannot start ") + program + ": " + std::strerror(error));
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost the child");
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string(program) + " did not reach its first paint");
  }
  return {elapsed.count(), usage.ru_maxrss};
}

}  // namespace

void RegisterWholeProcess(Registry& registry, const char* firstPaintProgram) {
  // The window runs without a display, as in the window's tests.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  registry.Add(TableRow::Process("Whole process: start offscreen to the first paint with all data",
                                kFirstPaintGoal, kPeakMemoryGoal),
               [firstPaintProgram](benchmark::State& state) {
                 long peak = 0;
                 for (auto _ : state) {
                   const ProcessRun run = RunToEnd(firstPaintProgram);
                   state.SetIterationTime(run.seconds);
                   peak = std::max(peak, run.peakKilobytes);
                 }
                 state.counters[kPeakMegabytesCounter] = peak / 1024.0;
               });
}
