#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree names its copyright and licence in the way REUSE asks: `reuse lint`
# passes. A file that lacks them is named with what it lacks and the two lines to open it with; a file that
# cannot carry a comment (a picture, a format without comments) gets a paragraph in .reuse/dep5 instead.
#
#   reuse_check.sh <source folder>
#
# Reads the files git knows (tracked or new; ignored ones such as build folders are left out), so it runs in a
# git work tree only. Needs reuse (Debian 12: reuse 1.1), which scripts/test installs; without it, or outside
# a git work tree, the check is skipped: exit code 77.
set -euo pipefail

cd "$1"
if ! command -v reuse >/dev/null; then
    echo "reuse_check: SKIPPED, needs reuse (reuse); scripts/test installs it"
    exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "reuse_check: SKIPPED, not a git work tree (reuse would read build folders too)"
    exit 77
fi

status=0
report=$(reuse lint 2>&1) || status=$?
if [ "$status" -eq 0 ]; then
    echo "reuse_check: $(grep -m1 -E '^\* Files with license information' <<<"$report" | sed 's/^\* //')"
    exit 0
fi

# The comment that opens a file of this name, for the hint.
comment() {
    case $1 in
    *.cpp | *.h | *.c | *.inc | *.h.in) echo "// %s" ;;
    *.xml | *.md | *.svg | *.conf | *.html) echo "<!-- %s -->" ;;
    *.1.in | *.1) echo '.\" %s' ;;
    *) echo "# %s" ;;
    esac
}
# The tags are put together here, so that reuse does not read them as this file's own.
copyright_tag="SPDX-""FileCopyrightText"
licence_tag="SPDX-""License-Identifier"
hint() { # hint <file> <what it lacks>: the lines to add, in the file's comment form
    local form
    form=$(comment "$1")
    echo "FAIL: $1: no $2; add at its top (below its #! line, if any):"
    # shellcheck disable=SC2059
    case $2 in *"$copyright_tag"*) printf "    $form\n" "$copyright_tag: $(date +%Y) Brisolt-Software" ;; esac
    # shellcheck disable=SC2059
    case $2 in *"$licence_tag"*) printf "    $form\n" "$licence_tag: GPL-3.0-or-later" ;; esac
}
named=0
section=
while IFS= read -r line; do
    case $line in
    "The following files have no copyright and licensing information:") section="$copyright_tag and no $licence_tag line" ;;
    "The following files have no copyright information:") section="$copyright_tag line" ;;
    "The following files have no licensing information:") section="$licence_tag line" ;;
    "* "*) [ -n "$section" ] && hint "${line#\* }" "$section" && named=$((named + 1)) ;;
    "") ;;
    *) section= ;;
    esac
done <<<"$report"
# Everything else reuse found (licences without their text in LICENSES/, texts no file uses, unreadable files)
# in its own words.
if grep -qE '^# (BAD|DEPRECATED|LICENSES WITHOUT|MISSING LICENSES|UNUSED|READ ERRORS)' <<<"$report" ||
    [ "$named" -eq 0 ]; then
    sed -n '/^# SUMMARY/q;p' <<<"$report"
fi
echo "reuse_check: reuse lint fails (exit code $status); files that cannot carry a header go into .reuse/dep5"
exit 1
