// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's own state is kept, and what the user is told about its files. The favourites
// are in the application's data folder (QStandardPaths::AppDataLocation, ~/.local/share/Veskora/),
// the characters looked up in $XDG_STATE_HOME/veskora/ (~/.local/state/veskora/ when the variable
// is unset: Qt 6.4 has no state location). In Qt's test mode both are under ~/.qttest/, as Qt's
// own locations are, unless XDG_STATE_HOME names a folder of the test's.
#pragma once

#include <QString>
#include <filesystem>

#include "state/kept_characters.h"

class TForm1;

std::filesystem::path FavouritesFile();
std::filesystem::path HistoryFile();

// The base of the state folders: `xdgStateHome` when it is an absolute path, as the XDG base
// directory rules ask, and `fallback` otherwise.
QString StateHome(const QString& xdgStateHome, const QString& fallback);

// Keeps the form's favourites and the characters it looks up in their files. Nothing is read
// until a list is first asked for.
void KeepUserState(TForm1& form);

// What the user is told of a notice about a list's file, in one sentence that names the file.
QString NoticeText(ListKind kind, const StateNotice& notice);
