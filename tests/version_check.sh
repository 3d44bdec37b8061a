#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's version is written once, in project() of the top CMakeLists.txt; two files repeat it because
# their formats want it: debian/changelog (its newest entry, the upstream part of <version>-<revision>) and the
# AppStream metainfo (its newest <release>, the first of <releases>). The check fails and names each one that
# says another version than CMake.
#
#   version_check.sh <CMake project version> <source folder>
#
# A release tarball carries no debian/ folder; there only the metainfo is compared, and the check says so.
set -euo pipefail

version=$1
source=$2
failures=0

changelog=$source/debian/changelog
if [ -f "$changelog" ]; then
    # First line: "brisolt-chemie (1.3.0-1) unstable; urgency=medium". Drop an epoch and the Debian revision.
    debian_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
    upstream=${debian_version#*:}
    upstream=${upstream%-*}
    if [ "$upstream" != "$version" ]; then
        echo "FAIL: debian/changelog's newest entry is $debian_version (upstream $upstream), CMakeLists.txt says $version"
        failures=$((failures + 1))
    fi
else
    echo "version_check: no debian/changelog (a release tarball): compared the metainfo only"
fi

metainfo=$source/resources/desktop/org.example.BrisoltChemie.metainfo.xml
newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "FAIL: the metainfo's newest <release> is '$newest', CMakeLists.txt says $version"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "version_check: $version in CMakeLists.txt${upstream:+, debian/changelog} and the metainfo"
