#!/usr/bin/env bash
# Under xfwm4, which takes an application's raise of a window for its
# activation and places a window made anew by another frame: a click on the
# main window gives it the keys though the stay-on-top sizing window is open,
# and a window opened again comes where it came the first time.
# Run on an X display under xfwm4 (on_display.sh, with_window_manager.sh with
# DUVO_WINDOW_MANAGER=xfwm4); $1 is the program, $2 the cover tool, $3 the
# close-request tool.
set -euo pipefail
program=$1
cover=$2
close_request=$3
source "$(dirname "$0")/desktop_steps.sh"
calendar='^DUVO 2010-Kalendarz$'

start_and_log_in

case="the main window clicked while the sizing window is open"
xdotool key ctrl+d
on_top "$sizing"
click_main
has_focus '^DUVO 2010$'
xdotool key F2
on_top "$calendar"
first_place=$(place_of "$calendar")
close "$calendar"

case="the calendar opened again"
click_main
xdotool key F2
on_top "$calendar"
[ "$(place_of "$calendar")" = "$first_place" ] || fail "first at $first_place, now at $(place_of "$calendar")"
close "$calendar"
end_program

if [ -s "$home/err.log" ]; then
    echo "the program wrote to the error stream:"
    cat "$home/err.log"
    exit 1
fi
echo "under xfwm4 the main window takes the keys and a window opened again comes to its place"
