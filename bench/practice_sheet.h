// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice sheet's cost: a sheet of a hundred characters, from the text to the PDF file, as
// the command line and the dialog's save make it. Needs a QGuiApplication.
#pragma once

#include "bench/registry.h"

// Run with the data folder as the working directory.
void RegisterPracticeSheet(Registry& registry);
