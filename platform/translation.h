// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's own texts (captions, hints, messages, the help file's name) in the language of the
// interface. They are written in the source in Chinese, as UTF-8, and looked up by a context and
// that text; the window sets a translator for the user's language. Without one, or for a text it
// lacks, the Chinese text stands. The texts of the data (characters, readings, view keys, column
// titles) are never translated.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/text.h"

// Gives the UTF-8 text for a context and a Chinese UTF-8 source text.
using Translator = std::function<std::string(const char* context, const char* source)>;

void SetTranslator(Translator translator);

// The text in the interface's language, as GBK; characters GBK lacks become "?".
Text Tr(const char* context, const char* source);

// Marks a text kept in a table for Tr to translate where it is used, so that the tools that
// gather the texts to translate find it.
constexpr const char* TrNoop(const char*, const char* source) { return source; }

// The text with "%1", "%2", ... replaced by the values in order; a marker without a value stays,
// and what a value holds is never read as a marker.
Text WithArgs(const Text& text, std::initializer_list<Text> values);
