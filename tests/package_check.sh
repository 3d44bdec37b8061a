#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source, the way README.md says, and checks what a distribution
# and a desktop see of it: lintian finds no error and no warning; the manual page is found in English and with
# `man -L de` in German; the program carries no run-time search path; and the package's autopkgtests
# (debian/tests/control: start-up and input under a window manager, no writes, the installed tree, GLib's
# desktop search) pass against it, unpacked into a folder (tests/autopkgtest_unpacked.sh).
#
#   package_check.sh <source folder> <work folder>
#
# The work folder is emptied first and then holds the copy (the files git tracks or would add, as they are in
# the work tree, changes included), the package and the build log; the source folder stays untouched. The
# package is built with nocheck (the test suite runs in the build this check belongs to) and without its
# debug symbols package, which lintian is not asked about.
#
# Needs dpkg-buildpackage (dpkg-dev), dh (debhelper), lintian, man (man-db), git and Debian's Python, and for
# the autopkgtests their Depends, which scripts/test installs (test_packages in scripts/setup.sh); without one
# of them, or outside a git work tree, the check is skipped: exit code 77 (with the other checks done when only
# an autopkgtest lacks its tools).
set -euo pipefail

source=$(realpath "$1")
work=$2
python=/usr/bin/python3

missing_tools=()
command -v dpkg-buildpackage >/dev/null || missing_tools+=("dpkg-buildpackage (dpkg-dev)")
command -v dh >/dev/null || missing_tools+=("dh (debhelper)")
command -v lintian >/dev/null || missing_tools+=("lintian (lintian)")
command -v man >/dev/null || missing_tools+=("man (man-db)")
command -v git >/dev/null || missing_tools+=("git (git)")
[ -x "$python" ] || missing_tools+=("$python (python3)")
if [ ${#missing_tools[@]} -gt 0 ]; then
    printf -v tools '%s, ' "${missing_tools[@]}"
    echo "package_check: SKIPPED, needs ${tools%, }; scripts/test installs them"
    exit 77
fi
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "package_check: SKIPPED, $source is no git work tree to copy the source from"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# dpkg-buildpackage writes into the source folder and the package beside it, so both go to the work folder.
rm -rf "$work"
mkdir -p "$work/brisolt-chemie"
work=$(realpath "$work")
git -C "$source" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        [ -e "$source/$file" ] && printf '%s\0' "$file"
    done |
    tar -C "$source" --null -T - -cf - | tar -C "$work/brisolt-chemie" -xf -

# The build that runs this check lends its compiler launcher (ccache) to the package build; dh gives the build
# a HOME of its own, so ccache is told where its cache is.
if [ -n "${BRISOLT_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=$BRISOLT_COMPILER_LAUNCHER
    if [ "$(basename "$BRISOLT_COMPILER_LAUNCHER")" = ccache ] && [ -z "${CCACHE_DIR:-}" ]; then
        CCACHE_DIR=$(ccache -k cache_dir)
        export CCACHE_DIR
    fi
fi
echo "package_check: building the package in $work"
if ! (cd "$work/brisolt-chemie" &&
    DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=2" dpkg-buildpackage -us -uc -b -Pnocheck >"$work/build.log" 2>&1); then
    tail -n 40 "$work/build.log"
    echo "package_check: dpkg-buildpackage failed; the whole log is $work/build.log"
    exit 1
fi
debs=("$work"/brisolt-chemie_*.deb)
deb=${debs[0]}
[ ${#debs[@]} -eq 1 ] && [ -s "$deb" ] || { echo "package_check: no single package in $work"; exit 1; }
echo "package_check: built $(basename "$deb")"

# lintian as a distribution runs it, every tag shown; errors and warnings fail (the package's overrides in
# debian/brisolt-chemie.lintian-overrides say why each is wrong).
lintian_status=0
report=$(lintian -EvIL +pedantic --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
grep -v '^N: ' <<<"$report" | grep -v 'running with root privileges' || true
[ "$lintian_status" -eq 0 ] || fail "lintian finds errors or warnings (exit code $lintian_status)"

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"

# The manual page, looked up the way a user does: English by default, German with -L de.
for case in "en NAME" "de BEZEICHNUNG"; do
    read -r language heading <<<"$case"
    page=$(env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 MANPATH="$unpacked/usr/share/man" MANWIDTH=80 \
        man -L "$language" brisolt-chemie 2>&1) || true
    grep -qx "$heading" <<<"$page" && grep -q 'brisolt-chemie' <<<"$page" ||
        fail "man -L $language brisolt-chemie does not show the $language page: $(head -n 3 <<<"$page")"
done

# No RUNPATH or RPATH: the program finds the system's Qt like every other package does.
if search_path=$(readelf -d "$unpacked/usr/bin/brisolt-chemie" | grep -E '\((RUNPATH|RPATH)\)'); then
    fail "usr/bin/brisolt-chemie carries a search path: $search_path"
fi

# The package's autopkgtests (debian/tests/control) against the package unpacked beside it: start-up and input
# under a window manager, no writes, the installed tree, the desktop search.
autopkgtest_status=0
"$source/tests/autopkgtest_unpacked.sh" "$work/brisolt-chemie" "$deb" "$work/autopkgtest" || autopkgtest_status=$?
[ "$autopkgtest_status" -eq 0 ] || [ "$autopkgtest_status" -eq 77 ] ||
    fail "the autopkgtests fail against the package (exit code $autopkgtest_status)"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the package and its build log are in $work"
    exit 1
fi
if [ "$autopkgtest_status" -eq 77 ]; then
    echo "package_check: SKIPPED in part, an autopkgtest lacks its tools; the rest passed"
    exit 77
fi
rm -rf "$work"
echo "package_check: lintian clean, manual page in English and German, no search path, autopkgtests pass"
