# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The install tree: every file where the desktop and the launcher look for it, every file of the
# build's data folder installed and read-only, the icon in each size of the icon theme.
#   installed_tree_test.sh PREFIX BUILD_DATA_DIR APP_ID
prefix=$1 buildData=$2 id=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for file in \
  bin/veskora \
  libexec/veskora/veskora \
  share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/doc/veskora/copyright \
  share/doc/veskora/licenses/GPL-3.0-or-later.txt \
  share/doc/veskora/licenses/CC0-1.0.txt \
  share/doc/veskora/licenses/CC-BY-SA-4.0.txt \
  share/doc/veskora/licenses/Unicode-DFS-2016.txt \
  share/doc/veskora/licenses/Apache-2.0.txt \
  share/doc/veskora/licenses/ARPHICPL.TXT; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for program in bin/veskora libexec/veskora/veskora; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# The data: whatever the build generated, however many files that is.
count=0
for file in "$buildData"/*; do
  name=$(basename "$file")
  installed=$prefix/share/veskora/$name
  count=$((count + 1))
  if [ ! -f "$installed" ]; then
    fail "data file $name is not installed"
  elif ! cmp -s "$file" "$installed"; then
    fail "data file $name differs from the build's"
  elif [ -n "$(find "$installed" -perm /222)" ]; then
    fail "data file $name can be written: $(stat -c %A "$installed")"
  fi
done
[ "$count" -ge 10 ] || fail "the build's data folder holds $count files, not the dictionary's 10 or more"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
pngSize() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for size in 16 22 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "no $size px icon"
  elif [ "$(pngSize "$png")" != "${size}x$size" ]; then
    fail "the $size px icon is $(pngSize "$png")"
  fi
done

[ $failures -eq 0 ] || exit 1
echo "install tree complete: $count data files, 9 icon sizes"
