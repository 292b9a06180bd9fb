// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data folder of one fuzz input, in the process's input folder: each of the dictionary's ten
// files absent, the small dictionary's own, that file cut at any byte, arbitrary bytes, or a
// folder of that name.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>

// The working directory while it lives, since the dictionary reads its files from there; the
// previous one again afterwards, where libFuzzer keeps its corpus and artifacts.
class FuzzedDataFolder {
 public:
  // Empties the folder and fills it as the input says.
  explicit FuzzedDataFolder(FuzzedDataProvider& input);
  ~FuzzedDataFolder();
  FuzzedDataFolder(const FuzzedDataFolder&) = delete;
  FuzzedDataFolder& operator=(const FuzzedDataFolder&) = delete;

 private:
  std::filesystem::path previous_;
};
