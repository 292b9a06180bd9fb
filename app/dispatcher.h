// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a window beside the main window runs a handler of the form: as the main window runs its
// own, so that an error of the data files is shown in its error box and every view stays whole.
#pragma once

#include <functional>

using Dispatcher = std::function<void(const std::function<void()>&)>;
