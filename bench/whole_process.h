// The dictionary's program as a whole: started offscreen until the first paint of its window with
// all data loaded, timed from outside, with its peak memory.
#pragma once

#include "bench/registry.h"

// `firstPaintProgram` is the window program that ends right after its first paint; it runs in the
// working directory and the environment of the benchmarks: the data folder, and offscreen.
void RegisterWholeProcess(Registry& registry, const char* firstPaintProgram);
