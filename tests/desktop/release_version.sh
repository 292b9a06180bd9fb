# SPDX-FileCopyrightText: 2026 The Veskora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release of the AppStream metadata is the project's version: a new version needs
# its release entry.
#   release_version.sh METAINFO VERSION
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$1" | head -n 1)
if [ "$newest" != "$2" ]; then
  echo "newest release in $1 is '$newest', the project's version is '$2'"
  exit 1
fi
