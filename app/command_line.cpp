// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCoreApplication>
#include <string_view>

namespace {

struct JobOption {
  std::string_view option;
  size_t arguments;
  CommandLine::Job job;
};

constexpr JobOption kJobs[] = {
    {"--practice-sheet", 2, CommandLine::Job::kPracticeSheet},
};

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
  if (argc < 2) return {};
  for (const JobOption& job : kJobs) {
    if (argv[1] != job.option) continue;
    if (static_cast<size_t>(argc - 2) != job.arguments) return {CommandLine::Job::kWrongUse, {}};
    return {job.job, std::vector<std::string>(argv + 2, argv + argc)};
  }
  return {};
}

QString CommandLineUsage() {
  return QCoreApplication::translate(
      "CommandLine",
      "用法：\n"
      "  veskora                                打开字典的窗口\n"
      "  veskora --practice-sheet 文字 输出.pdf  把文字中本字典收录的汉字写成 A4 练习纸的 PDF，"
      "不需要显示器\n");
}
