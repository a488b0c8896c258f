#!/usr/bin/env bash
# Starts the real program on an X display in a fresh install folder, as a new
# user would, logs in as Admin and checks that the main window comes up and
# that nothing was written to the error stream on the way. While it runs, a
# second start on the same data folder from another session (its own runtime
# folder, TMPDIR and working folder), directly and through a link to the
# folder, shows "Program otwarty!" and ends with status 1.
# Run on an X display (on_display.sh); $1 is the program.
set -euo pipefail
program=$1
source "$(dirname "$0")/shown_window.sh"
home=$(mktemp -d)
second=""
trap 'kill "$pid" $second 2>/dev/null || true; rm -rf "$home"' EXIT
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

# second_start WHAT DATA_HOME SESSION
second_start() {
    local session=$home/$3 status="" box
    mkdir -p "$session/cwd" "$session/tmp"
    mkdir -m 700 "$session/run"
    (cd "$session/cwd" && XDG_DATA_HOME=$2 XDG_RUNTIME_DIR=$session/run TMPDIR=$session/tmp exec "$program") \
        >"$session/out.log" 2>&1 &
    second=$!
    box=$(shown_window '^Error$') || { echo "$1: no 'Program otwarty!' box"; cat "$session/out.log"; exit 1; }
    for _ in $(seq 1 40); do
        if ! kill -0 "$second" 2>/dev/null; then
            status=0
            wait "$second" || status=$?
            break
        fi
        xdotool windowfocus "$box" key Return 2>/dev/null || true
        sleep 0.25
    done
    [ -n "$status" ] || { echo "$1: the second start still runs"; exit 1; }
    [ "$status" = 1 ] || { echo "$1: the second start ended with status $status"; exit 1; }
    second=""
    kill -0 "$pid" 2>/dev/null || { echo "$1: the first program ended"; exit 1; }
}
second_start "a second start from another session" "$XDG_DATA_HOME" session1
mkdir "$home/other"
ln -s "$XDG_DATA_HOME/DUVO 2010" "$home/other/DUVO 2010"
second_start "a second start through a link to the data folder" "$home/other" session2

if [ -s "$home/err.log" ]; then
    echo "a fresh start wrote to the error stream:"; cat "$home/err.log"; exit 1
fi

kill "$pid"
echo "started, logged in, main window shown, nothing on the error stream"
