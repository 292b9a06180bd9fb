// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/sources/hanzi_writer_data.h"

#include "datagen/datagen_error.h"
#include "datagen/sources/json.h"
#include "datagen/sources/source_files.h"
#include "datagen/sources/svg_path.h"
#include "platform/utf8.h"

namespace {

// Where the package's y axis starts, counted down from the top of the square.
constexpr float kTopInSourceUnits = 900;

// Flips y about the top: a source y of 900 becomes 0, a source y of 0 becomes 900, and x is
// unchanged.
StrokePoint FromSource(StrokePoint point) {
  return {point.x, kTopInSourceUnits - point.y};
}

using nlohmann::json;

// Fails when the document is not an object, lacks the member, or the member is not an array; on a
// non-object, find is skipped and end() stands for not found.
const json& ArrayMember(const json& object, const char* name, const std::string& fileName) {
  const auto member = object.is_object() ? object.find(name) : object.end();
  if (member == object.end() || !member->is_array()) {
    throw DatagenError(fileName + ": no array \"" + name + "\"");
  }
  return *member;
}

// Each point must be an array of exactly two numbers; get<float> narrows them before the y axis is
// flipped.
StrokePoint MedianPoint(const json& pair, const std::string& fileName) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
    throw DatagenError(fileName + ": a median point is not a pair of numbers");
  }
  return FromSource({pair[0].get<float>(), pair[1].get<float>()});
}

}  // namespace

CharacterStrokes ParseHanziWriterCharacter(std::string_view text, const std::string& fileName) {
  const json document = ParseJson(text, fileName);
  const json& outlines = ArrayMember(document, "strokes", fileName);
  const json& medians = ArrayMember(document, "medians", fileName);
  // Outline k pairs with median k, so both arrays must have the same length, and a character with
  // no stroke fails.
  if (outlines.empty() || outlines.size() != medians.size()) {
    throw DatagenError(fileName + ": strokes and medians do not pair up");
  }
  CharacterStrokes character;
  for (size_t k = 0; k < outlines.size(); ++k) {
    const std::string where = fileName + " stroke " + std::to_string(k + 1);
    if (!outlines[k].is_string()) throw DatagenError(where + ": the outline is not a string");
    Stroke stroke;
    stroke.outline = ParseSvgPath(outlines[k].get_ref<const std::string&>(), where);
    // Only the number of points PointsOfOutlineElement gives for the element's kind is converted,
    // so no unused point slot is flipped.
    for (OutlineElement& element : stroke.outline) {
      for (int p = 0; p < PointsOfOutlineElement(element.kind); ++p)
        element.points[p] = FromSource(element.points[p]);
    }
    // A median that is not an array fails with the same message as a bad point inside one.
    if (!medians[k].is_array()) {
      throw DatagenError(fileName + ": a median point is not a pair of numbers");
    }
    for (const json& pair : medians[k]) stroke.median.push_back(MedianPoint(pair, fileName));
    character.strokes.push_back(std::move(stroke));
  }
  // radStrokes is optional; when present, each entry must be an unsigned index below the stroke
  // count. Example: [0, 1, 2] on a five-stroke character marks its first three strokes, and a
  // repeated index just marks its stroke again.
  const auto radical = document.find("radStrokes");
  if (radical != document.end()) {
    if (!radical->is_array()) {
      throw DatagenError(fileName + ": radStrokes names no stroke of the character");
    }
    for (const json& number : *radical) {
      if (!number.is_number_unsigned() || number.get<size_t>() >= character.strokes.size()) {
        throw DatagenError(fileName + ": radStrokes names no stroke of the character");
      }
      character.strokes[number.get<size_t>()].inRadical = true;
    }
  }
  return character;
}

std::map<char32_t, CharacterStrokes> ReadHanziWriterData(const std::filesystem::path& folder) {
  std::error_code error;
  // With an error_code, is_directory does not throw, so a missing path or a failed check reads as
  // not a folder.
  if (!std::filesystem::is_directory(folder, error)) {
    throw DatagenError("source folder " + folder.string() + ": missing or not a folder");
  }
  std::map<char32_t, CharacterStrokes> characters;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // Only .json files whose stem decodes to exactly one code point are read; any other file in
    // the folder is passed over.
    if (file.path().extension() != ".json") continue;
    // package.json and the like are no character's.
    std::optional<std::u32string> name = DecodeUtf8(file.path().stem().string());
    if (!name || name->size() != 1) continue;
    characters[(*name)[0]] =
        ParseHanziWriterCharacter(ReadPlainFile(file.path()), file.path().filename().string());
  }
  // A folder holding no character's file fails rather than giving an empty map.
  if (characters.empty()) throw DatagenError(folder.string() + ": no character's stroke file");
  return characters;
}
