// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// hanzi-writer-data: a JSON file per character (好.json) with the outline of each stroke as SVG
// path data, each stroke's median as a list of points, and which strokes make the radical
// ("radStrokes", left out where the package does not know). Its coordinates lie on a 1024-unit
// square with y upwards and the top at 900; the strokes read here have y downwards from the top.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "strokes/character_strokes.h"

// One character's file. Fails with DatagenError naming the file when it does not have that
// shape.
CharacterStrokes ParseHanziWriterCharacter(std::string_view text, const std::string& fileName);

// Every character file of the unpacked package folder, by character.
std::map<char32_t, CharacterStrokes> ReadHanziWriterData(const std::filesystem::path& folder);
