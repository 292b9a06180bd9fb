// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/color_scheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/settings.h"

namespace {

// The setting's key; ParseColorSchemeChoice reads its value as "light", "dark" or "system", and
// anything else counts as "system".
constexpr char kSettingKey[] = "appearance/colorScheme";
constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kAppearance[] = "org.freedesktop.appearance";
constexpr char kColorSchemeKey[] = "color-scheme";
// The portal's values of color-scheme.
constexpr uint kPrefersDark = 1;
// How long the portal's Read may take; after that the reply is an error and the scheme of the
// starting palette, already applied by Follow, stays.
constexpr int kPortalTimeoutMilliseconds = 1000;
// WCAG AA for text.
constexpr double kLeastContrast = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Relative luminance from 0 for black to 1 for white; green weighs most, so pure green (0.7152) is
// far lighter than pure blue (0.0722).
double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

// The application's look as it started: the platform's style and palette, which the light
// scheme goes back to where they are light.
struct StartingLook {
  QString style;
  QPalette palette;
};

// The function-local static records the style and palette at its first call only, so that call
// must come before any setStyle or setPalette; ApplyColorSchemeOfSettings makes it first.
const StartingLook& Starting() {
  static const StartingLook look{QApplication::style()->name(), QApplication::palette()};
  return look;
}

// The current cell and the chosen items stand out from their highlight as text does from its
// background: a highlight too light for its text is darkened until it does.
QPalette Readable(QPalette palette) {
  QColor highlight = palette.color(QPalette::Highlight);
  // At most ten steps, each darker(115) dividing the colour's value by 1.15, so the value falls to
  // about a quarter (1.15^10 ≈ 4.05); if the ratio still falls short, the last shade is kept
  // anyway.
  for (int step = 0; step < 10 && ContrastRatio(palette.color(QPalette::HighlightedText),
                                                highlight) < kLeastContrast;
       ++step) {
    highlight = highlight.darker(115);
  }
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

void Apply(ColorScheme scheme) {
  const StartingLook& starting = Starting();
  // Light on a light platform goes back to the platform's own style and palette; dark, or light on
  // a dark platform, uses Fusion with this file's palettes.
  if (scheme == ColorScheme::kLight && SchemeOf(starting.palette) == ColorScheme::kLight) {
    // The style is replaced only when its name differs, since setStyle swaps the style object even
    // for the same one; QStyle::name gives the lowercase name, hence "fusion" below.
    if (QApplication::style()->name() != starting.style) QApplication::setStyle(starting.style);
    QApplication::setPalette(Readable(starting.palette));
  } else {
    if (QApplication::style()->name() != "fusion") QApplication::setStyle("Fusion");
    QApplication::setPalette(PaletteOf(scheme));
  }
  // Emitted after the palette is set, so widgets that colour themselves, such as the design
  // buttons, repaint in the new scheme at once, even before the event loop runs.
  emit ColorSchemeNotifier::Instance().applied(scheme);
}

// Follows the desktop's scheme: the portal's, asked without waiting and then listened to; until
// it answers, or where there is none, the scheme of the platform's palette.
class DesktopScheme : public QObject {
  Q_OBJECT

 public:
  explicit DesktopScheme(QObject* parent) : QObject(parent) {}

  // Applies the platform's scheme at once, so the window is never left waiting, then asks the
  // portal without blocking; each call sends a new Read but subscribes to changes at most once.
  void Follow() {
    following_ = true;
    Apply(SchemeOf(Starting().palette));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus, the platform palette's scheme is the final answer.
    if (!bus.isConnected()) return;
    if (!listening_) {
      // listening_ keeps the result of connect, so a subscription that failed is tried again on
      // the next Follow.
      listening_ = bus.connect(kPortalService, kPortalPath, kPortalSettings, "SettingChanged", this,
                               SLOT(SettingChanged(QString, QString, QDBusVariant)));
    }
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, "Read");
    read << QString(kAppearance) << QString(kColorSchemeKey);
    // The watcher is a child of this object and deletes itself later in its finished handler, so
    // no reply leaves a watcher behind.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kPortalTimeoutMilliseconds),
                                                this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
              const QDBusPendingReply<QDBusVariant> reply = *call;
              // An error (no portal, no such setting, a timeout) is ignored; the scheme applied
              // from the starting palette stays.
              if (!reply.isError()) Take(reply.value().variant());
              call->deleteLater();
            });
  }

  // The subscription stays; clearing following_ makes Take drop both later change signals and a
  // Read still on its way, so a fixed choice is not overridden.
  void Stop() { following_ = false; }

 private slots:
  void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // The portal signals every setting that changes, so only appearance's color-scheme is taken.
    if (group == kAppearance && key == kColorSchemeKey) Take(value.variant());
  }

 private:
  // Read gives the value wrapped once more than the signal does.
  void Take(QVariant value) {
    // Unwraps any number of QDBusVariant layers down to the plain value.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
      value = value.value<QDBusVariant>().variant();
    }
    // Only 1 means dark; any other number the portal gives is taken as light.
    if (!following_ || !value.canConvert<uint>()) return;
    Apply(value.toUInt() == kPrefersDark ? ColorScheme::kDark : ColorScheme::kLight);
  }

  bool following_ = false;
  bool listening_ = false;
};

DesktopScheme& Desktop() {
  // Made on first use and parented to the application object, which must exist by then and deletes
  // it at exit.
  static DesktopScheme* desktop = new DesktopScheme(QCoreApplication::instance());
  return *desktop;
}

void ApplyChoice(ColorSchemeChoice choice) {
  if (choice == ColorSchemeChoice::kSystem) {
    Desktop().Follow();
    return;
  }
  Desktop().Stop();
  Apply(choice == ColorSchemeChoice::kDark ? ColorScheme::kDark : ColorScheme::kLight);
}

}  // namespace

ColorSchemeNotifier& ColorSchemeNotifier::Instance() {
  // Made on first use and parented to the application object, like the desktop follower.
  static ColorSchemeNotifier* notifier = new ColorSchemeNotifier(QCoreApplication::instance());
  return *notifier;
}

// Matching is exact and case-sensitive: "Dark" counts as "system" and writes a warning. A known
// value, "system" among them, leaves `warning` as it was.
ColorSchemeChoice ParseColorSchemeChoice(const QString& value, QString* warning) {
  if (value == "light") return ColorSchemeChoice::kLight;
  if (value == "dark") return ColorSchemeChoice::kDark;
  if (value != "system" && warning) {
    *warning = QString("appearance/colorScheme \"%1\" is none of system, light, dark: the "
                       "desktop's scheme is followed")
                   .arg(value);
  }
  return ColorSchemeChoice::kSystem;
}

QString ColorSchemeChoiceName(ColorSchemeChoice choice) {
  switch (choice) {
    case ColorSchemeChoice::kLight: return "light";
    case ColorSchemeChoice::kDark: return "dark";
    case ColorSchemeChoice::kSystem: break;
  }
  // Reached for kSystem and for any value outside the enum.
  return "system";
}

DesignColours DesignColoursOf(ColorScheme scheme) {
  // The light scheme's red is a shade deeper than pure red, which stands out from the buttons'
  // light grey by 3.5 to 1 only.
  if (scheme == ColorScheme::kLight) return {QColor(0, 0, 255), QColor(200, 0, 0), QColor(128, 0, 128)};
  return {QColor(138, 180, 248), QColor(255, 123, 114), QColor(215, 174, 251)};
}

PaperColours PaperColoursOf(ColorScheme scheme) {
  if (scheme == ColorScheme::kLight) {
    return {.paper = QColor(255, 255, 255),
            .ink = QColor(0, 0, 0),
            .radical = QColor(204, 0, 0),
            .guide = QColor(184, 80, 80),
            .pending = QColor(148, 148, 148),
            .number = QColor(0, 0, 255)};
  }
  // The dark paper is the same colour as the dark palette's Base.
  return {.paper = QColor(23, 23, 25),
          .ink = QColor(232, 234, 237),
          .radical = QColor(255, 123, 114),
          .guide = QColor(200, 110, 110),
          .pending = QColor(110, 110, 112),
          .number = QColor(138, 180, 248)};
}

QPalette PaletteOf(ColorScheme scheme) {
  if (scheme == ColorScheme::kLight) {
    // A temporary Fusion style, owned by the unique_ptr, gives its standard light palette
    // regardless of the style now in use.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return Readable(fusion->standardPalette());
  }
  const QColor window(32, 33, 36);
  const QColor base(23, 23, 25);
  const QColor button(48, 49, 52);
  const QColor text(232, 234, 237);
  const QColor dimmed(154, 160, 166);
  // This constructor derives every role from the button and window colours; the calls below then
  // override most roles in all colour groups.
  QPalette palette(button, window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(255, 255, 255));
  palette.setColor(QPalette::Highlight, QColor(47, 107, 197));
  palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  palette.setColor(QPalette::ToolTipBase, button);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, dimmed);
  palette.setColor(QPalette::Link, QColor(138, 180, 248));
  palette.setColor(QPalette::Light, QColor(74, 76, 80));
  palette.setColor(QPalette::Midlight, QColor(60, 62, 66));
  palette.setColor(QPalette::Mid, QColor(40, 41, 44));
  palette.setColor(QPalette::Dark, QColor(16, 16, 18));
  palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
  // Only the Disabled group is dimmed, so disabled text in windows, views and buttons shows
  // greyed.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, dimmed);
  }
  return palette;
}

ColorScheme SchemeOf(const QPalette& palette) {
  // lightness() runs from 0 to 255: the dark palette's window (32, 33, 36) has lightness (36 + 32)
  // / 2 = 34, so it counts as dark.
  return palette.color(QPalette::Window).lightness() < 128 ? ColorScheme::kDark
                                                           : ColorScheme::kLight;
}

// Either order of colours gives the same ratio: white on black is (1 + 0.05) / (0 + 0.05) = 21,
// and a colour against itself gives 1.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

ColorSchemeChoice ColorSchemeChoiceOfSettings() {
  QString warning;
  const ColorSchemeChoice choice =
      ParseColorSchemeChoice(UserSettings()->value(kSettingKey, "system").toString(), &warning);
  // A bad value is told on standard error but does not stop the program; the desktop's scheme is
  // followed.
  if (!warning.isEmpty()) std::fprintf(stderr, "veskora: %s\n", qPrintable(warning));
  return choice;
}

void ApplyColorSchemeOfSettings() {
  // Captures the platform's look now, before anything can change the style or palette.
  Starting();
  ApplyChoice(ColorSchemeChoiceOfSettings());
}

void ChooseColorScheme(ColorSchemeChoice choice) {
  auto settings = UserSettings();
  // The choice is saved before it is applied.
  settings->setValue(kSettingKey, ColorSchemeChoiceName(choice));
  SaveUserSettings(*settings);
  ApplyChoice(choice);
}

#include "color_scheme.moc"
