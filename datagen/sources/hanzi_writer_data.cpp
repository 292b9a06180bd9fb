#include "datagen/sources/hanzi_writer_data.h"

#include "datagen/datagen_error.h"
#include "datagen/sources/json.h"
#include "datagen/sources/source_files.h"
#include "datagen/sources/svg_path.h"
#include "platform/utf8.h"

namespace {

// Where the package's y axis starts, counted down from the top of the square.
constexpr float kTopInSourceUnits = 900;

StrokePoint FromSource(StrokePoint point) {
  return {point.x, kTopInSourceUnits - point.y};
}

const JsonValue& ArrayMember(const JsonValue& object, std::string_view name,
                             const std::string& fileName) {
  const JsonValue* member = object.Member(name);
  if (member == nullptr || member->kind != JsonValue::Kind::kArray) {
    throw DatagenError(fileName + ": no array \"" + std::string(name) + "\"");
  }
  return *member;
}

StrokePoint MedianPoint(const JsonValue& pair, const std::string& fileName) {
  if (pair.kind != JsonValue::Kind::kArray || pair.items.size() != 2 ||
      pair.items[0].kind != JsonValue::Kind::kNumber ||
      pair.items[1].kind != JsonValue::Kind::kNumber) {
    throw DatagenError(fileName + ": a median point is not a pair of numbers");
  }
  return FromSource(
      {static_cast<float>(pair.items[0].number), static_cast<float>(pair.items[1].number)});
}

}  // namespace

CharacterStrokes ParseHanziWriterCharacter(std::string_view json, const std::string& fileName) {
  const JsonValue document = ParseJson(json, fileName);
  const JsonValue& outlines = ArrayMember(document, "strokes", fileName);
  const JsonValue& medians = ArrayMember(document, "medians", fileName);
  if (outlines.items.empty() || outlines.items.size() != medians.items.size()) {
    throw DatagenError(fileName + ": strokes and medians do not pair up");
  }
  CharacterStrokes character;
  for (size_t k = 0; k < outlines.items.size(); ++k) {
    const std::string where = fileName + " stroke " + std::to_string(k + 1);
    if (outlines.items[k].kind != JsonValue::Kind::kString) {
      throw DatagenError(where + ": the outline is not a string");
    }
    Stroke stroke;
    stroke.outline = ParseSvgPath(outlines.items[k].text, where);
    for (OutlineElement& element : stroke.outline) {
      for (int p = 0; p < PointsOfOutlineElement(element.kind); ++p)
        element.points[p] = FromSource(element.points[p]);
    }
    for (const JsonValue& pair : medians.items[k].items)
      stroke.median.push_back(MedianPoint(pair, fileName));
    character.strokes.push_back(std::move(stroke));
  }
  if (const JsonValue* radical = document.Member("radStrokes")) {
    for (const JsonValue& number : radical->items) {
      if (number.kind != JsonValue::Kind::kNumber || number.number < 0 ||
          number.number >= static_cast<double>(character.strokes.size()) ||
          number.number != static_cast<double>(static_cast<size_t>(number.number))) {
        throw DatagenError(fileName + ": radStrokes names no stroke of the character");
      }
      character.strokes[static_cast<size_t>(number.number)].inRadical = true;
    }
  }
  return character;
}

std::map<char32_t, CharacterStrokes> ReadHanziWriterData(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw DatagenError("source folder " + folder.string() + ": missing or not a folder");
  }
  std::map<char32_t, CharacterStrokes> characters;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    // package.json and the like are no character's.
    std::optional<std::u32string> name = DecodeUtf8(file.path().stem().string());
    if (!name || name->size() != 1) continue;
    characters[(*name)[0]] =
        ParseHanziWriterCharacter(ReadPlainFile(file.path()), file.path().filename().string());
  }
  if (characters.empty()) throw DatagenError(folder.string() + ": no character's stroke file");
  return characters;
}
