#!/usr/bin/env bash
# The main window's close box ends the real program whatever else is shown:
# after the hand-off from the water tab, with the proposal or the sizing
# window closed first, and with the calendar open. While a modal window is up
# the close request is refused and every window stays; once the modal window
# is closed, the close box ends the program. Each start after an end reaches
# the login window, so nothing keeps the single-instance lock. Help asked for
# just before the end still opens, and the end prints nothing.
# Run on an X display (on_display.sh); $1 is the program, $2 the close-request tool, $3 the
# tool that writes the sizing case the road opens.
set -euo pipefail
program=$1
close_request=$2
write_case=$3
source "$(dirname "$0")/shown_window.sh"
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The desktop's launcher, slow to open the page.
mkdir "$home/bin"
printf '#!/bin/sh\nsleep 2\nprintf "%%s" "$1" > "%s/opened"\n' "$home" >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
"$write_case" "$home/woda.dob"

fail() {
    echo "$scenario: $*"
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  shown: $(xdotool getwindowname "$w")"
    done
    cat "$home/err.log"
    exit 1
}

# Ctrl+D, then "Otwórz" (Ctrl+O) on a complete case, then "Propozycja zaworu i
# siłownika" on the water tab, clicked at its place in the sizing window.
hand_off() {
    xdotool key ctrl+d
    sizing=$(shown_window 'Dobór zaworu regulacyjnego$') || fail "no sizing window"
    xdotool key ctrl+o
    dialog=$(shown_window '^Otwieranie$') || fail "no open dialog"
    for _ in $(seq 1 40); do
        [ "$(xdotool getwindowfocus)" = "$dialog" ] && break
        sleep 0.25
    done
    type_into_open_dialog "$home/woda.dob"
    xdotool search --onlyvisible --name '^Otwieranie$' >/dev/null 2>&1 && fail "the open dialog stays"
    eval "$(xdotool getwindowgeometry --shell "$sizing")"
    xdotool mousemove $((X + 659)) $((Y + 517)) click 1
    proposal=$(shown_window 'Propozycja zaworu i siłownika$') || fail "no proposal window after the hand-off"
}

close() {
    "$close_request" "$1"
}

expect_end() {
    for _ in $(seq 1 20); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || true
            pid=""
            return 0
        fi
        sleep 0.25
    done
    fail "the program still runs five seconds after the main window's close box"
}

expect_running() {
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    for name in "$@"; do
        shown_window "$name" >/dev/null || fail "'$name' is no longer shown"
    done
}

scenario="hand-off from the water tab"
start_and_log_in
hand_off
close "$main"
expect_end

scenario="proposal window closed first"
start_and_log_in
hand_off
close "$proposal"
expect_running '^DUVO 2010$'
close "$main"
expect_end

scenario="sizing window closed first"
start_and_log_in
hand_off
close "$sizing"
expect_running 'Propozycja zaworu i siłownika$'
close "$main"
expect_end

scenario="calendar open"
start_and_log_in
xdotool key F2
shown_window '^DUVO 2010-Kalendarz$' >/dev/null || fail "no calendar"
close "$main"
expect_end

scenario="modal about box up"
start_and_log_in
xdotool key F10
about=$(shown_window '^About$') || fail "no about box"
close "$main"
expect_running '^About$' '^DUVO 2010$'
close "$about"
expect_running '^DUVO 2010$'
close "$main"
expect_end

scenario="a start after the last end, help asked for just before the close box"
start_and_log_in
xdotool key F1
close "$main"
expect_end
for _ in $(seq 1 40); do
    [ -s "$home/opened" ] && break
    sleep 0.25
done
grep -q 'DUVO2010' "$home/opened" 2>/dev/null || fail "the help page asked for did not open after the end"

if [ -s "$home/err.log" ]; then
    echo "the program wrote to the error stream:"
    cat "$home/err.log"
    exit 1
fi
echo "the close box ended the program in every state tried"
