#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's autopkgtests (debian/tests/control) against a built .deb without installing it: the
# package is unpacked into a folder, and each Test-Command runs in the source folder, as autopkgtest runs it,
# with BRISOLT_ROOT naming that folder. What the tests need besides the package (their Depends) must be
# installed; scripts/test installs it. Debian's own runner does the same on an installed package:
#   sudo autopkgtest <deb> <source folder> -- null
#
#   autopkgtest_unpacked.sh <source folder> <deb> <work folder>
#
# Exit code 0 when every test passed, 1 when one failed, 77 when none failed but one was skipped (a test of
# the restriction "skippable" that exits with 77 lacks a tool).
set -euo pipefail

source=$(realpath "$1")
deb=$(realpath "$2")
work=$3
# Debian's own interpreter reads the control file (no deb822 module needed).
python=/usr/bin/python3

rm -rf "$work"
mkdir -p "$work/root"
work=$(realpath "$work")
dpkg-deb -x "$deb" "$work/root"

# One line per test: its restrictions, a tab, its command (Test-Command, or debian/tests/<name> of Tests).
mapfile -t tests < <("$python" - "$source/debian/tests/control" <<'PYTHON'
import sys
paragraphs, fields, key = [], {}, None
for line in open(sys.argv[1], encoding="utf-8").read().splitlines() + [""]:
    if line.startswith("#"):
        continue
    if not line.strip():
        if fields:
            paragraphs.append(fields)
        fields, key = {}, None
    elif line[0] in " \t" and key:
        fields[key] += " " + line.strip()
    else:
        key, _, value = line.partition(":")
        key = key.strip().lower()
        fields[key] = value.strip()
for fields in paragraphs:
    restrictions = fields.get("restrictions", "").replace(",", " ")
    commands = [fields["test-command"]] if "test-command" in fields else [
        "debian/tests/" + name for name in fields.get("tests", "").replace(",", " ").split()]
    for command in commands:
        print(" ".join(restrictions.split()) + "\t" + command)
PYTHON
)
[ ${#tests[@]} -gt 0 ] || { echo "autopkgtest_unpacked: no test in $source/debian/tests/control"; exit 1; }

failed=0
skipped=0
for test in "${tests[@]}"; do
    restrictions=" ${test%%$'\t'*} "
    command=${test#*$'\t'}
    echo "autopkgtest_unpacked: $command"
    status=0
    (cd "$source" && BRISOLT_ROOT=$work/root sh -ec "$command") >"$work/stdout" 2>"$work/stderr" || status=$?
    cat "$work/stdout" "$work/stderr" | sed 's/^/    /'
    if [ "$status" -eq 77 ] && [[ $restrictions == *" skippable "* ]]; then
        echo "  SKIP"
        skipped=$((skipped + 1))
    elif [ "$status" -ne 0 ]; then
        echo "  FAIL (exit code $status)"
        failed=$((failed + 1))
    elif [ -s "$work/stderr" ] && [[ $restrictions != *" allow-stderr "* ]]; then
        # As autopkgtest judges it: output on stderr fails a test that does not allow it.
        echo "  FAIL (output on stderr)"
        failed=$((failed + 1))
    else
        echo "  PASS"
    fi
done
echo "autopkgtest_unpacked: ${#tests[@]} tests, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] || exit 1
rm -rf "$work"
[ "$skipped" -eq 0 ] || exit 77
