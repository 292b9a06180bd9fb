// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's settings: $XDG_CONFIG_HOME/veskora/veskora.conf (~/.config when the variable is
// unset), in QSettings' INI format with a group per subject. Read only when a setting is asked
// for. A file that QSettings cannot read is kept aside beside it and the settings start afresh;
// the user is told once where it went.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

// The settings, ready to read and write. Each call opens them anew; QSettings shares one reading
// of the file within the process.
std::unique_ptr<QSettings> UserSettings();

// Writes what was set, and tells whether it could be kept: a folder that cannot be written (a
// read-only home) is told to the user once, and the program goes on without keeping settings.
bool SaveUserSettings(QSettings& settings);

// Who tells the user what they must know of the settings file: where a damaged file was kept
// aside, or that settings cannot be kept. Each notice is given once, on the event loop's next
// turn after it arises or after the handler is set, whichever comes later.
void SetSettingsNoticeHandler(std::function<void(const QString&)> handler);
