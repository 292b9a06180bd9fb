// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/stroke_look_settings.h"

#include "app/settings.h"

namespace {

constexpr char kGroup[] = "strokes";

// Takes only the strings "true" and "false", which is how QSettings stores a bool in INI; a
// missing key or any other text gives `otherwise`.
bool Flag(const QSettings& settings, const char* key, bool otherwise) {
  const QString value = settings.value(key).toString();
  return value == "true" ? true : value == "false" ? false : otherwise;
}

}  // namespace

StrokeOrderLook ReadStrokeOrderLook() {
  const std::unique_ptr<QSettings> settings = UserSettings();
  settings->beginGroup(kGroup);
  StrokeOrderLook look;
  bool isNumber = false;
  // A value that is missing or does not read as a number leaves the default speed.
  const double speed = settings->value("speed").toDouble(&isNumber);
  if (isNumber) look.speed = speed;
  // An unknown or missing grid name gives no grid, and value_or keeps the default.
  look.grid = GuideGridNamed(settings->value("grid").toString().toStdString()).value_or(look.grid);
  look.numbers = Flag(*settings, "numbers", look.numbers);
  look.radicalInRed = Flag(*settings, "radical", look.radicalInRed);
  return look;
}

void SaveStrokeOrderLook(const StrokeOrderLook& look) {
  const std::unique_ptr<QSettings> settings = UserSettings();
  settings->beginGroup(kGroup);
  settings->setValue("speed", look.speed);
  const std::string_view grid = GuideGridName(look.grid);
  // The length is passed because a string_view need not end in a null character.
  settings->setValue("grid", QString::fromLatin1(grid.data(), static_cast<qsizetype>(grid.size())));
  settings->setValue("numbers", look.numbers);
  settings->setValue("radical", look.radicalInRed);
  // The group is closed before saving; a failed save reaches the user as a notice, so its result
  // is not used here.
  settings->endGroup();
  SaveUserSettings(*settings);
}
