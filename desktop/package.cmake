# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the install rules: `cpack --preset release` (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veskora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Veskora developers")
set(CPACK_PACKAGE_CONTACT "The Veskora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dictionary of Chinese characters and their GBK codes")
# The long description, in lines short enough for the package tools to show unwrapped.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Veskora shows in one window the GB2312 qu-wei table, the GBK internal-code"
  "table, the full-width symbols and indexes by pinyin, stroke count, radical,"
  "component and of hard-to-find characters. A double-click lists characters,"
  "sorts a listing, shows a character large with its readings, codes and"
  "traditional or simplified form, and copies it to the clipboard. Characters"
  "are also found by their components, or by a typed character, pinyin, stroke"
  "count or code."
  "."
  "The data is generated from the Unihan database of Unicode, the cjk-decomp"
  "component data, the strokes of hanzi-writer-data (Arphic Public License)"
  "and CC-CEDICT (CC BY-SA 4.0)."
)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/veskora/veskora")
# The libraries the program links come from dpkg-shlibdeps; the fonts the window draws with and
# Qt's translations of its dialogs are named here, since nothing links them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-arphic-uming, fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
