// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program sets up before it opens its window, after the application object exists: its
// name, the language of the interface and its colours, as the user's settings, locale and desktop
// ask.
#pragma once

void SetUpApplication();
