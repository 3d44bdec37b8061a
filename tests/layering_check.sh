#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of the program depend on each other only as the table below allows: the subsystems build on the
# toolkit layer ui/ alone, and app/ is the one place that puts them together. Every library exports the source
# root as its include path, so the compiler would accept any include; this check reads every `#include
# "folder/..."` (or <folder/...>) of the program's sources and fails on each one the table does not allow,
# naming file, line and the rule. A folder may always include its own headers. tests/ and bench/ are not
# checked: they may reach into any folder.
#
#   layering_check.sh <source folder>
set -euo pipefail

cd "$1"

# folder -> the other folders it may include from ("*": all of them)
declare -A allowed=(
    [app]="*"
    [elements]="ui"
    [compounds]="ui"
    [reference]="ui"
    [about]="ui"
    [ui]=""
    [resources]=""
)

failures=0
for folder in "${!allowed[@]}"; do
    [ -d "$folder" ] || continue
    while IFS=: read -r file line target; do
        [ "$target" = "$folder" ] && continue
        [ -n "${allowed[$target]+set}" ] || continue # not a folder of the program (a system header)
        [ "${allowed[$folder]}" = "*" ] && continue
        [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
        text=$(sed -n "${line}p" "$file")
        echo "FAIL: $file:$line: ${text#"${text%%[![:space:]]*}"}: $folder/ may include ${allowed[$folder]:-no other folder}${allowed[$folder]:+/ only}"
        failures=$((failures + 1))
    done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.inc' -o -name '*.in' \) \
        -exec grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][A-Za-z0-9_]+/' {} + |
        sed -E 's/^([^:]*):([0-9]+):.*["<]([A-Za-z0-9_]+)\/$/\1:\2:\3/')
done

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) break the layering; the table at the top of tests/layering_check.sh says what may include what"
    exit 1
fi
echo "layering_check: every include of the program's folders follows the table"
