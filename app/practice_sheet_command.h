// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `veskora --practice-sheet TEXT OUT.pdf`: writes the practice sheet of the characters of TEXT
// that the dictionary knows (anything else in it is passed over) from the data files of the
// working directory, without a display. A character without stroke data still gets its rows,
// with a note on standard error. Returns the exit status: 0 when the sheet is written, 1 with a
// message on standard error when TEXT holds no character the dictionary knows, the data cannot
// be read or OUT cannot be written.
#pragma once

#include <filesystem>
#include <string>

int RunPracticeSheetCommand(int& argc, char* argv[], const std::string& text,
                            const std::filesystem::path& out);
