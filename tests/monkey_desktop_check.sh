#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Random input where people are: tst_monkey (one seed, BRISOLT_MONKEY_EVENTS events) with the program's windows
# on a real display, under openbox on Xvfb or under weston nested on Xvfb (x11 backend, pixman) through Qt's
# Wayland platform. Usage: monkey_desktop_check.sh openbox|weston TST_MONKEY [EVENTS]
# Needs Xvfb, openbox or weston, and Qt's Wayland platform plugin (qt6-wayland) for weston, which scripts/test
# installs; without one of them the check is skipped (exit code 77). XVFB_DISPLAY=<n> picks the display.
set -uo pipefail

desktop=$1
monkey=$2
events=${3:-2000}
case "$desktop" in
openbox | weston) ;;
*)
    echo "monkey_desktop_check: unknown desktop $desktop" >&2
    exit 2
    ;;
esac
if [ "$desktop" = weston ] && ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*.so" >/dev/null; then
    echo "monkey_desktop_check: SKIPPED, needs qt6-wayland; scripts/test installs it"
    exit 77
fi

# shellcheck source=tests/xdesktop.sh
source "$(dirname "$0")/xdesktop.sh"
skip_without monkey_desktop_check "$desktop"

start_xvfb 1280x1024 || {
    echo "monkey_desktop_check: no display" >&2
    exit 1
}
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

if [ "$desktop" = openbox ]; then
    start_openbox || {
        echo "monkey_desktop_check: no window manager" >&2
        exit 1
    }
    platform=xcb
else
    weston --backend=x11-backend.so --use-pixman --socket=wayland-brisolt --width=1280 --height=1024 \
        >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/wayland-brisolt" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/wayland-brisolt" ] || {
        echo "monkey_desktop_check: weston did not start" >&2
        cat "$work/weston.log" >&2
        exit 1
    }
    export WAYLAND_DISPLAY=wayland-brisolt
    platform=wayland
    # Qt's Wayland platform (qt6-wayland 6.4) never destroys the wl_data_source of a selection that a later copy
    # replaced: the proxy that libwayland-client allocated stays, and with it Qt's data source, the QMimeData
    # that QClipboard::setText made and the copied text. The program keeps no reference to any of them
    # (ui::putOnClipboard holds nothing; the same copies leak nothing on xcb and offscreen). A suppression of the
    # proxy (libwayland-client) does not cover what it holds: LeakSanitizer still reports those blocks as
    # indirect leaks, whose stacks end in Qt Core without a frame a suppression could name. So this run checks
    # for memory errors and undefined behaviour, not for leaks.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    fi
fi

env QT_QPA_PLATFORM=$platform DBUS_SESSION_BUS_ADDRESS=disabled: QT_ACCESSIBILITY=0 LANG=C.UTF-8 \
    BRISOLT_MONKEY_EVENTS="$events" "$monkey" "personLikeInput:seed 4711"
