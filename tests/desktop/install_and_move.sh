# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build at one prefix and moves the tree to another place: the tests of the
# installed dictionary run it from where it was moved to.
#   install_and_move.sh CMAKE BUILD_DIR ROOT   (the tree ends in ROOT/moved)
set -eu
cmake=$1 build=$2 root=$3
rm -rf "$root"
"$cmake" --install "$build" --prefix "$root/installed" >/dev/null
mv "$root/installed" "$root/moved"
