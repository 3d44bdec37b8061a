#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against a yardstick, seen from outside both programs: on a private Xvfb display, gperiodic (Debian's
# GTK 2 periodic table) and brisolt-chemie are launched in turn, RUNS times each (default 9, at least 7), through
# xwatch, which reports the time from just before exec to the first top-level window's map and to its first
# paint, and the peak resident memory after a settle time (for brisolt-chemie: the periodic table window is up).
# Prints median and range of each figure per program, and the ratio of the median paint times. Both programs
# start on a session bus, as on a desktop: the whole comparison runs on one bus of its own (dbus-run-session).
#
# Usage: bench/compare_startup.sh [build-dir] [runs]
# Environment: SETTLE  seconds after the first paint before the memory is read (default 2.5)
#              TIMEOUT seconds allowed until the first paint (default 20)
#              XVFB_DISPLAY  the display number to use, where several people share a machine (default: a free
#                            one picked at random)
# Needs: xvfb, gperiodic, dbus-daemon (dbus-run-session), and xwatch: build/bench/xwatch when the build made it, else built here with gcc
# (needs libxcb1-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-9}
settle=${SETTLE:-2.5}
timeout_s=${TIMEOUT:-20}

if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 7)); then
    echo "runs must be a number of at least 7" >&2
    exit 2
fi
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }
peer=$(command -v gperiodic) || { echo "needs gperiodic (apt-get install gperiodic)" >&2; exit 2; }
program=$(cd "$build" && pwd)/brisolt-chemie
[[ -x $program ]] || { echo "no $program: build it first (cmake --build $build --target brisolt-chemie)" >&2; exit 2; }
if [[ -z ${BRISOLT_BENCH_ON_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "needs dbus-run-session (apt-get install dbus-daemon)" >&2; exit 2; }
    BRISOLT_BENCH_ON_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
xvfb=
current=
cleanup() {
    trap - EXIT INT TERM
    # The running watch first (timeout passes the signal on, xwatch ends the program's process group).
    if [[ -n $current ]]; then
        kill "$current" 2>/dev/null || true
        wait "$current" 2>/dev/null || true
    fi
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

xwatch=$build/bench/xwatch
if [[ ! -x $xwatch ]]; then
    xwatch=$work/xwatch
    gcc -O2 -std=c11 -o "$xwatch" "$here/xwatch.c" -lxcb ||
        { echo "cannot build xwatch (needs gcc and libxcb1-dev)" >&2; exit 2; }
fi

# A private display: the one asked for, or a random free number; -br gives the plain black screen that xwatch's
# paint test needs.
for _ in $(seq 20); do
    n=${XVFB_DISPLAY:-$((100 + RANDOM % 400))}
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [[ -S /tmp/.X11-unix/X$n ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -S /tmp/.X11-unix/X$n ]] && kill -0 "$xvfb" 2>/dev/null; then
        display=:$n
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
done
[[ -n $xvfb ]] || { echo "cannot start Xvfb" >&2; cat "$work/xvfb.log" >&2; exit 2; }

# Both programs alike: no platform override, a private runtime directory, the pointer moved out of the way.
mkdir -m 700 "$work/runtime"
limit=$(awk -v a="$timeout_s" -v b="$settle" 'BEGIN { print a + b + 15 }')
run_one() { # name command...
    local name=$1 out=$work/$1.$i status=0
    shift
    # In the background and waited for, so that an interrupt reaches the trap at once.
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" timeout -k 5 "$limit" \
        "$xwatch" -w -d "$display" -s "$settle" -t "$timeout_s" -- "$@" >"$out" 2>"$out.err" &
    current=$!
    wait "$current" || status=$?
    current=
    if ((status == 0)); then
        cat "$out" >>"$work/$name.all"
    else
        echo "  $name run $i failed: $(grep xwatch "$out.err" | tail -1)" >&2
        echo failed >>"$work/$name.all"
    fi
}

echo "Start-up on Xvfb $display with a session bus, $runs runs each, alternating; memory read ${settle} s after" \
    "the first paint"
for i in $(seq "$runs"); do
    run_one gperiodic "$peer"
    run_one brisolt-chemie "$program"
done

# Median and range of one figure over the good runs of one program.
stats() { # file key scale format
    grep "^$2 " "$1" | awk '$2 >= 0 { print $2 }' | sort -g | awk -v scale="$3" -v fmt="$4" '
        { v[NR] = $1 / scale }
        END {
            if (NR == 0) { printf "%8s", "-"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%8" fmt " (%" fmt "-%" fmt ")", m, v[1], v[NR]
        }'
}
median() { # file key
    grep "^$2 " "$1" | awk '$2 >= 0 { print $2 }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
printf "%-16s %5s  %-28s %-28s %-30s %s\n" program runs "map ms: median (min-max)" "paint ms: median (min-max)" \
    "peak RSS MiB: median (min-max)" "windows mapped"
for name in gperiodic brisolt-chemie; do
    f=$work/$name.all
    touch "$f"
    good=$(grep -c '^paint_ms [0-9]' "$f" || true)
    printf "%-16s %2d/%-2d  %-28s %-28s %-30s %s\n" "$name" "$good" "$runs" "$(stats "$f" map_ms 1 .1f)" \
        "$(stats "$f" paint_ms 1 .1f)" "$(stats "$f" peak_rss_kib 1024 .1f)" "$(median "$f" windows_mapped)"
done
g=$(median "$work/gperiodic.all" paint_ms)
b=$(median "$work/brisolt-chemie.all" paint_ms)
if [[ -n $g && -n $b ]]; then
    awk -v b="$b" -v g="$g" 'BEGIN { printf "\nmedian paint time brisolt-chemie / gperiodic: %.2f\n", b / g }'
fi
