// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The raw text of a source file: plain, bzip2-compressed (Unihan) or wrapped as a JavaScript
// module (the npm package's data). Every reader bounds what it holds and names the file when it
// gives up.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The sources are at most a few tens of megabytes; anything far larger is not a source.
inline constexpr size_t kMaxSourceBytes = size_t{256} << 20;

std::string ReadPlainFile(const std::filesystem::path& path, size_t maxBytes = kMaxSourceBytes);

// Decompresses every bzip2 stream of the file, one after another.
std::string ReadBz2File(const std::filesystem::path& path, size_t maxBytes = kMaxSourceBytes);

// The text of a module written as `module.exports = \`...\`;`. A template literal with
// substitutions or escapes is refused rather than half understood.
std::string ReadJsTemplateModule(const std::filesystem::path& path);
