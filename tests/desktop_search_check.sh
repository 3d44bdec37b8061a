#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# GLib's own desktop search, as an English and as a German desktop runs it, finds the program's desktop entry
# under the words people look for. Only the given share folder is searched (XDG_DATA_DIRS), so the entry found
# is the one of that installation.
#
#   desktop_search_check.sh <share folder>      e.g. /usr/share of the installed package
#
# Needs Debian's Python with GLib's introspection (python3-gi, gir1.2-glib-2.0), which scripts/test installs;
# without it the check is skipped: exit code 77.
set -euo pipefail

share=$(realpath "$1")
app_id=org.example.BrisoltChemie
# python3-gi belongs to Debian's own interpreter, not to another python3 that may come first in PATH.
python=/usr/bin/python3

if ! "$python" -c 'import gi; gi.require_version("Gio", "2.0"); from gi.repository import Gio' 2>/dev/null; then
    echo "desktop_search_check: SKIPPED, needs GLib for Debian's Python (python3-gi, gir1.2-glib-2.0)"
    exit 77
fi
[ -s "$share/applications/$app_id.desktop" ] || { echo "desktop_search_check: no $share/applications/$app_id.desktop"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

search() { # search <LANG> <term>...: prints each term that does not find the desktop entry
    local home
    home=$(mktemp -d -p "$work")
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" XDG_DATA_DIRS="$share" \
        XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" "$python" - "$app_id.desktop" "${@:2}" <<'PYTHON'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
for term in sys.argv[2:]:
    if not any(sys.argv[1] in group for group in Gio.DesktopAppInfo.search(term)):
        print(term)
PYTHON
}
while IFS='|' read -r language terms; do
    IFS=';' read -r -a words <<<"$terms"
    not_found=$(search "$language" "${words[@]}")
    if [ -n "$not_found" ]; then
        echo "FAIL: a desktop in $language does not find $app_id under: $(tr '\n' ';' <<<"$not_found")"
        failures=$((failures + 1))
    fi
done <<'EOF_TERMS'
en_US.UTF-8|chemistry;periodic table;periodic;elements
de_DE.UTF-8|Chemie;Periodensystem;Elemente
EOF_TERMS

[ "$failures" -eq 0 ] || exit 1
echo "desktop_search_check: an English and a German desktop find $app_id"
