// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's colours: light, the design's, or dark, with the design's blue, red and purple
// texts given counterparts readable on a dark background. Every text colour stands out from its
// background by a contrast of at least 4.5 to 1 (WCAG AA) in both.
//
// The setting appearance/colorScheme chooses "light", "dark", or "system", which follows the
// desktop: the XDG desktop portal's org.freedesktop.appearance color-scheme where a portal
// answers (and its changes while the dictionary runs), else the palette of the platform's theme
// (KDE's, say), else light.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

enum class ColorScheme { kLight, kDark };
enum class ColorSchemeChoice { kSystem, kLight, kDark };

// The setting's value; one it does not know counts as "system", and `warning` then says so.
ColorSchemeChoice ParseColorSchemeChoice(const QString& value, QString* warning);
QString ColorSchemeChoiceName(ColorSchemeChoice choice);

// The design's text colours in a scheme, and the palette of the scheme's windows.
struct DesignColours {
  QColor blue;    // the hint lines
  QColor red;     // the buttons' captions
  QColor purple;  // the details panel
};
DesignColours DesignColoursOf(ColorScheme scheme);
QPalette PaletteOf(ColorScheme scheme);

// The colours of the square that the stroke order and the handwriting pad draw on. What must be
// read (the ink, the radical, the guide grid's lines, the stroke numbers) stands out from the
// paper by at least 4.5 to 1; the strokes still to come, a preview, by at least 3 to 1 from the
// paper and from the ink alike.
struct PaperColours {
  QColor paper;
  QColor ink;
  QColor radical;  // the radical's strokes, when they are marked
  QColor guide;    // the lines of 田字格 and 米字格
  QColor pending;  // the strokes the animation has still to write
  QColor number;   // the stroke numbers
};
PaperColours PaperColoursOf(ColorScheme scheme);

// Which scheme a palette is: dark when its window colour is.
ColorScheme SchemeOf(const QPalette& palette);

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Tells the windows that the application's scheme has changed, so that the colours they set
// themselves follow; Qt's own palette events reach a window only while the event loop runs.
class ColorSchemeNotifier : public QObject {
  Q_OBJECT

 public:
  static ColorSchemeNotifier& Instance();

 signals:
  void applied(ColorScheme scheme);

 private:
  using QObject::QObject;
};

// The choice of the settings, applied to the application now and, for "system", again whenever
// the desktop changes its scheme; a bad value is told on standard error.
void ApplyColorSchemeOfSettings();
// A choice the user makes in the window: kept in the settings and applied at once.
void ChooseColorScheme(ColorSchemeChoice choice);
ColorSchemeChoice ColorSchemeChoiceOfSettings();
