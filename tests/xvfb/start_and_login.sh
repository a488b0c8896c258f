#!/usr/bin/env bash
# Starts the real program on an X display in a fresh install folder, as a new
# user would, logs in as Admin and checks that the main window comes up and
# that nothing was written to the error stream on the way.
# Run on an X display (on_display.sh); $1 is the program.
set -euo pipefail
program=$1
source "$(dirname "$0")/shown_window.sh"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" >"$home/out.log" 2>"$home/err.log" &
pid=$!

wait_for_window() {
    shown_window "$1" >/dev/null || { echo "no window named '$1'"; cat "$home/out.log" "$home/err.log"; return 1; }
}

wait_for_window '^DUVO 2010-Hasło$'
[ -f "$XDG_DATA_HOME/DUVO 2010/Include/Zawory.tab" ] || { echo "no catalogue installed"; exit 1; }
[ -f "$XDG_DATA_HOME/DUVO 2010/Tabele/Ciecze.db" ] || { echo "no liquids table installed"; exit 1; }

xdotool type --delay 50 '@mivako'
xdotool key Return
wait_for_window '^DUVO 2010$'
if xdotool search --onlyvisible --name '^DUVO 2010-Hasło$' >/dev/null 2>&1; then
    echo "the login window is still shown"; exit 1
fi

if [ -s "$home/err.log" ]; then
    echo "a fresh start wrote to the error stream:"; cat "$home/err.log"; exit 1
fi

kill "$pid"
echo "started, logged in, main window shown, nothing on the error stream"
