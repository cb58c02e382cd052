#!/usr/bin/env bash
# Runs the screen reader client against the program as a blind user's desktop would: a display
# of its own (Xvfb), a session bus of its own with the accessibility bus on it, and the client
# on Debian's own Python, which has the AT-SPI bindings; xdotool gives the window the keyboard,
# which no window manager does here.
# Usage: run_screen_reader_test.sh PROGRAM CLIENT
set -euo pipefail

program=$1
client=$2
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool: scripts/setup installs it" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb=
cleanup() {
    if [[ -n "$xvfb" ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    [[ -n "${VLT_KEEP_SCREEN_READER_WORK:-}" ]] && cp -r "$work" /tmp/a11y/kept; rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# The program's recovery copies and settings go to a home of its own.
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$0/launcher.log" 2>&1 &
    launcher=$!
    /usr/bin/python3 "$2" "$1" "$0"
    status=$?
    kill $launcher 2>/dev/null
    exit $status
' "$work" "$program" "$client" </dev/null
