// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line asks the program to do: open the window (Qt then takes the options it
// knows, such as -platform), or do a job that needs no display. A job is named by its option,
// first on the line, with exactly its arguments after it.
#pragma once

#include <QString>
#include <string>
#include <vector>

struct CommandLine {
  enum class Job {
    kOpenWindow,
    kPracticeSheet,  // --practice-sheet TEXT OUT.pdf
    kWrongUse,       // a job's option with too few or too many arguments
  };
  Job job = Job::kOpenWindow;
  std::vector<std::string> arguments;  // the job's
};

CommandLine ParseCommandLine(int argc, const char* const argv[]);

// How the jobs are asked for, for a wrong use.
QString CommandLineUsage();
