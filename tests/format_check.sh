#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ sources stand as clang-format 14 lays them out with the repository's .clang-format: the check fails
# and names every file that `clang-format -i` would change.
#
# Checked: the *.cpp, *.h and *.c files of the source tree (those git knows, tracked or new, in a git checkout;
# otherwise every such file outside the build folders). Left out: the *.inc data fragments, which are the
# bodies of array initialisers and stand indented and broken as in their arrays, where clang-format, seeing
# them alone, would take the indent away and pack several entries to a line; and the configure templates
# (*.in), which are C++ only once CMake has filled them in.
#
# Usage: format_check.sh SOURCE_DIR
# Needs clang-format 14 (Debian 12: clang-format-14, which scripts/test installs). Other versions lay some
# constructs out otherwise, so without version 14 the check is skipped: exit code 77, which CTest counts as
# skipped, not passed.
set -euo pipefail

cd "$1"

formatter=
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
        formatter=$candidate
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "format_check: SKIPPED, needs clang-format 14 (clang-format-14); scripts/test installs it"
    exit 77
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r file; do
        [ -f "$file" ] && files+=("$file")
    done < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c')
else
    while IFS= read -r file; do
        files+=("$file")
    done < <(find . \( -name 'build*' -o -name '.*' ! -name . \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print)
fi
[ ${#files[@]} -gt 0 ] || { echo "format_check: no C++ sources found in $PWD" >&2; exit 1; }

if ! report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1); then
    echo "format_check: clang-format would change these files (run $formatter -i on them):" >&2
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    echo "$report" | head -n 40 >&2
    exit 1
fi
echo "format_check: ${#files[@]} files as clang-format 14 lays them out"
