#include "bench/registry.h"

#include <exception>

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
