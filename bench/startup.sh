#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: median and range over RUNS launches (default 9) on an Xvfb display of the time from
# launch to the splash window's first paint, to the periodic table's first paint, and the peak resident
# memory with the periodic table up, on a session bus of its own as on a desktop (dbus-run-session).
# Usage: bench/startup.sh [build-dir] [runs]
# Environment: XVFB_DISPLAY  the display number to use (default: one of 90 to 98 at random)
# Builds bench_startup first, turning BRISOLT_BENCHMARKS on in the build folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-9}
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
if [[ -z ${BRISOLT_BENCH_ON_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "needs dbus-run-session (apt-get install dbus-daemon)"; exit 1; }
    BRISOLT_BENCH_ON_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
cmake -S "$here/.." -B "$build" -DBRISOLT_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench_startup >&2
display=:${XVFB_DISPLAY:-$((90 + RANDOM % 9))}
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
results=$(mktemp)
for _ in $(seq "$runs"); do
    DISPLAY=$display "$build/bench/bench_startup" "$(date +%s%N)" 2>/dev/null >>"$results"
done
for key in splash_painted_ms main_painted_ms peak_rss_kib; do
    grep "^$key " "$results" | cut -d' ' -f2 | sort -n | awk -v key="$key" '
        { v[NR] = $1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-18s median %8.1f   min %8.1f   max %8.1f   (n=%d)\n", key, median, v[1], v[NR], NR
        }'
done
rm -f "$results"
