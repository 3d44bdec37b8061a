#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release tarball the way README.md says (git archive without debian/), unpacks it and builds it
# with the README's commands: configure, build (tests included), install into a temporary prefix. Then it
# checks the installation with install_check.sh and runs the tarball's version and layering checks, the ones
# that read the source tree, which a tarball must carry in full. The unit suite is not run again: it runs on
# the same sources in the build this check belongs to.
#
#   tarball_check.sh <source folder> <work folder> <cmake> [cmake options...]
#
# The tarball holds the committed files with the work tree's changes to them (git stash create); a file git
# does not track yet is missing, as it would be from a release. The work folder is emptied first and removed
# when the check passes. The options are those of the build the check belongs to (build type, warnings as
# errors), so that with its compiler launcher (BRISOLT_COMPILER_LAUNCHER, ccache) the build costs little.
# Outside a git work tree (a tarball itself, the package build) the check is skipped: exit code 77.
set -euo pipefail

source=$(realpath "$1")
work=$2
cmake=$3
shift 3
options=("$@")

if ! command -v git >/dev/null || ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "tarball_check: SKIPPED, $source is no git work tree to make the tarball from"
    exit 77
fi
command -v xz >/dev/null || { echo "tarball_check: SKIPPED, needs xz (xz-utils)"; exit 77; }

version=$(sed -n 's/^project(brisolt-chemie VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ -n "$version" ] || { echo "tarball_check: no version in project() of $source/CMakeLists.txt"; exit 1; }
name=brisolt-chemie-$version

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
tree=$(git -C "$source" stash create)
tree=${tree:-HEAD}
# The README's recipe, on the work tree's state instead of HEAD.
git -C "$source" archive --prefix="$name/" "$tree" ':(exclude)debian' | xz >"$work/brisolt-chemie_$version.orig.tar.xz"
tar -C "$work" -xJf "$work/brisolt-chemie_$version.orig.tar.xz"
[ ! -e "$work/$name/debian" ] || { echo "tarball_check: the tarball carries debian/"; exit 1; }

# Built inside the unpacked tree, as build/ lies in a checkout: the same relative paths let ccache reuse the
# objects of the checkout's build.
launcher=()
[ -z "${BRISOLT_COMPILER_LAUNCHER:-}" ] || launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$BRISOLT_COMPILER_LAUNCHER")
if [ -n "${BRISOLT_COMPILER_LAUNCHER:-}" ] && [ "$(basename "$BRISOLT_COMPILER_LAUNCHER")" = ccache ] &&
    [ -z "${CCACHE_DIR:-}" ]; then
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
log=$work/build.log
step() { # step <what> <command>...: runs the command into the log, shows the log's end when it fails
    if ! "${@:2}" >>"$log" 2>&1; then
        tail -n 40 "$log"
        echo "tarball_check: $1 failed; the whole log is $log"
        exit 1
    fi
}
cd "$work/$name"
step configure "$cmake" -S . -B build -G Ninja "${launcher[@]}" "${options[@]}"
step build "$cmake" --build build --parallel 2
step install "$cmake" --install build --prefix "$work/prefix"
[ -x "$work/prefix/bin/brisolt-chemie" ] || { echo "tarball_check: no bin/brisolt-chemie installed"; exit 1; }
# The installed tree as install_check sees a build's (it installs once more, into a prefix of its own).
tests/install_check.sh "$cmake" build ON || { echo "tarball_check: the tarball's installation fails install_check"; exit 1; }
step "the version and layering checks" ctest --test-dir build --output-on-failure -R '^(version_check|layering_check)$'

cd /
rm -rf "$work"
echo "tarball_check: $name.tar.xz configures, builds and installs; its tree passes install_check"
