#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisolt-Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The program writes no file and talks to nothing but the display: a scripted session of the real program
# (start, the glossary, a data sheet, the compound browser, copying in each, "beenden") runs on Xvfb under
# strace, and the check fails on any file opened for writing outside the platform's own caches, on any
# socket other than the connection to the X display, and on any other program started, among them the
# dbus-launch that would start a session bus of the program's own.
#
# Usage: no_writes_check.sh PROGRAM
# Needs strace, Xvfb and xdotool, which scripts/test installs (test_packages in scripts/setup.sh); without one
# of them the check is skipped: exit code 77, which CTest counts as skipped, not passed.
set -euo pipefail

program=$(realpath "$1")
# Seconds a window may take to open or close; generous for the sanitizer build on a busy machine.
wait_seconds=60

fail() {
    echo "no_writes_check: $*" >&2
    exit 1
}

missing_tools=()
command -v strace >/dev/null || missing_tools+=("strace (strace)")
command -v Xvfb >/dev/null || missing_tools+=("Xvfb (xvfb)")
command -v xdotool >/dev/null || missing_tools+=("xdotool (xdotool)")
if [ ${#missing_tools[@]} -gt 0 ]; then
    printf -v tools '%s, ' "${missing_tools[@]}"
    echo "no_writes_check: SKIPPED, needs ${tools%, }; scripts/test installs them"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, or takes the one XVFB_DISPLAY names (where several people share a machine),
# and writes its number to fd 3.
Xvfb ${XVFB_DISPLAY:+":$XVFB_DISPLAY"} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=$(tr -d '[:space:]' <"$work/display")
export DISPLAY=":$display"

# The program's environment: the X display; its own runtime directory, without a bus socket; no session bus
# address. On a desktop the accessibility bridge (the screen readers' channel) talks to the session bus; where
# there is none, the program must not start one (libdbus would run dbus-launch for it).
mkdir -m 700 "$work/runtime"
run_env=(
    -u DBUS_SESSION_BUS_ADDRESS
    QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$work/runtime"
    LANG=C.UTF-8
    # In the sanitizer build: LeakSanitizer stops the world with ptrace, which strace holds already; leaks
    # are the other tests' matter. Other builds ignore the variable.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
)

env "${run_env[@]}" strace -f -qq -s 4096 -o "$work/trace" \
    -e trace=openat,open,creat,socket,connect,execve "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# Waits until a visible window whose title matches the pattern has the keyboard focus.
wait_focused() {
    local deadline=$((SECONDS + wait_seconds)) window
    while :; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        if [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ]; then
            return 0
        fi
        [ $SECONDS -lt $deadline ] || fail "window '$1' did not open with the focus; program output: $(cat "$work/program.log")"
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/program.log")"
        sleep 0.1
    done
}

wait_closed() {
    local deadline=$((SECONDS + wait_seconds))
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "window '$1' did not close"
        sleep 0.1
    done
}

keys() {
    xdotool key --delay 100 "$@"
}

main='^Brisolt-Chemie$'
message='^Brisolt-Chemie [0-9]'

# The start-up window hands over after two seconds, or at once on a key.
wait_focused "$main"

keys alt+t # the glossary: pick the first term, copy its text, leave
wait_focused '^Chemie Lexikon'
keys Down alt+k alt+v
wait_closed '^Chemie Lexikon'
wait_focused "$main"

keys Return # hydrogen's data sheet: copy, confirm the message, OK
wait_focused '^Element Info: Wasserstoff$'
keys alt+k
wait_focused "$message"
keys Return
wait_closed "$message"
wait_focused '^Element Info: Wasserstoff$'
keys alt+o
wait_closed '^Element Info'
wait_focused "$main"

keys alt+v # the compound browser: pick the first name, copy, leave
wait_focused '^Verbindung auswählen$'
keys Down alt+k alt+v
wait_closed '^Verbindung auswählen$'
wait_focused "$main"

keys alt+a Return # Datei, beenden
status=0
for _ in $(seq $((wait_seconds * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    # The bus daemon would outlive the program and keep strace, which follows it, running.
    launch=$(grep -m1 'execve("[^"]*dbus-launch"' "$work/trace" || true)
    [ -z "$launch" ] || fail "started a session bus of its own: $launch"
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "\"beenden\" did not end the program"
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"

# What the platform may write: the fontconfig and Mesa caches and the runtime directory given above.
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${XDG_CACHE_HOME:-$home/.cache}
allowed_writes=(
    "$cache/fontconfig/"
    "$cache/mesa_shader_cache"
    "$work/runtime/"
)
# Sockets: the X display's (a path or its abstract twin); glibc's user-database lookup (QStandardPaths asks
# for the user's entry) tries the local name-service cache daemon first.
allowed_connects=(
    "/tmp/.X11-unix/X$display"
    "@/tmp/.X11-unix/X$display"
    "/var/run/nscd/socket"
    "/run/nscd/socket"
)

grep -q "connect(.*/tmp/.X11-unix/X$display\"" "$work/trace" \
    || fail "the trace shows no connection to the display; is the trace complete?"

violations=()
while IFS= read -r line; do
    case "$line" in
    *execve\(*)
        # The one program started is the program itself.
        if [[ "$line" == *dbus-launch* ]]; then
            violations+=("started a session bus of its own: $line")
        elif [[ "$line" != *"execve(\"$program\""* ]]; then
            violations+=("started a program: $line")
        fi
        ;;
    *open\(* | *openat\(* | *creat\(*)
        if [[ "$line" == *creat\(* ]] || [[ "$line" =~ O_WRONLY|O_RDWR|O_CREAT ]]; then
            path=$(sed -E 's/^[^"]*"(([^"\\]|\\.)*)".*$/\1/' <<<"$line")
            ok=
            for prefix in "${allowed_writes[@]}"; do
                [[ "$path" == "$prefix"* ]] && ok=1
            done
            [ -n "$ok" ] || violations+=("opened for writing: $line")
        fi
        ;;
    *socket\(*)
        [[ "$line" =~ socket\((AF_UNIX|AF_LOCAL|PF_UNIX|PF_LOCAL), ]] || violations+=("socket: $line")
        ;;
    *connect\(*)
        path=$(sed -nE 's/.*sun_path=(@?)"(([^"\\]|\\.)*)".*/\1\2/p' <<<"$line")
        ok=
        for allowed in "${allowed_connects[@]}"; do
            [ "$path" = "$allowed" ] && ok=1
        done
        [ -n "$ok" ] || violations+=("connected: $line")
        ;;
    esac
done <"$work/trace"

if [ ${#violations[@]} -gt 0 ]; then
    printf 'no_writes_check: %s\n' "${violations[@]}" >&2
    exit 1
fi
echo "no_writes_check: $(grep -c '' "$work/trace") traced calls, no write, no foreign socket"
