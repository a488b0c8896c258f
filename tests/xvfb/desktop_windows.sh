#!/usr/bin/env bash
# Under a window manager, as people run the program: every window a person
# opens or must answer comes up uncovered and holds the keyboard focus,
# though the sizing window and the proposal are stay-on-top, and a click on
# another window of the program never puts it under one. Clicking the main
# window covers none of the program's windows; clicking another window lets
# the stay-on-top ones back above it. A page that the program opens through
# the desktop (here a stand-in for xdg-open that opens a plain window) comes
# up above the program.
# Run on an X display under a window manager (on_display.sh,
# with_window_manager.sh); $1 is the program, $2 the cover tool, $3 the
# close-request tool, $4 the tool that writes the sizing case the second start
# opens.
set -euo pipefail
program=$1
cover=$2
close_request=$3
write_case=$4
source "$(dirname "$0")/shown_window.sh"
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$home/bin"
printf '#!/bin/sh\nexec xmessage -title "Strona $1" "$1"\n' >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
"$write_case" "$home/woda.dob"

fail() {
    echo "$case: $*"
    echo "  windows from the bottom up:"
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        echo "    $(xdotool getwindowname "$w") ($("$cover" "$w" 2>&1))"
    done
    cat "$home/err.log"
    exit 1
}

start_and_log_in() {
    PATH="$home/bin:$PATH" "$program" >"$home/out.log" 2>"$home/err.log" &
    pid=$!
    shown_window '^DUVO 2010-Hasło$' >/dev/null || fail "no login window"
    xdotool type --delay 30 '@mivako'
    xdotool key Return
    shown_window '^DUVO 2010$' >/dev/null || fail "no main window after the login"
}

end_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

# click_in NAME X Y: a click at X,Y in the client area of the window NAME.
click_in() {
    local id x y
    id=$(shown_window "$1") || fail "no window '$1' to click"
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.5
}

# An empty place of the main window.
click_main() {
    click_in '^DUVO 2010$' 1200 900
}

# expect NAME STATE: the window NAME comes to the state the cover tool prints
# ("covered=0 focus=yes"); a STATE of "covered=0" leaves the focus aside.
expect() {
    local id state=""
    id=$(shown_window "$1") || fail "no window '$1'"
    for _ in $(seq 1 20); do
        state=$("$cover" "$id" 2>&1) || true
        case "$state" in
            "$2" | "$2 "*) return 0 ;;
        esac
        sleep 0.25
    done
    fail "'$1' is not as expected ($2) but $state"
}

# place_of NAME: where the window NAME's inside is on the screen ("x,y").
place_of() {
    xwininfo -id "$(shown_window "$1")" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}'
}

# above NAME OTHER: the window NAME is stacked above the window OTHER.
above() {
    local id other w
    id=$(shown_window "$1") || fail "no window '$1'"
    other=$(shown_window "$2") || fail "no window '$2'"
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        [ "$((w))" = "$other" ] && return 0
        [ "$((w))" = "$id" ] && return 1
    done
    return 1
}

on_top() {
    expect "$1" "covered=0 focus=yes"
}

close() {
    local id
    id=$(shown_window "$1") || fail "no window '$1' to close"
    "$close_request" "$id"
    for _ in $(seq 1 20); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.25
    done
    fail "'$1' stays after its close box"
}

sizing='Dobór zaworu regulacyjnego$'
proposal='Propozycja zaworu i siłownika$'

start_and_log_in

case="the sizing window"
xdotool key ctrl+d
on_top "$sizing"
click_main
expect "$sizing" "covered=0"

case="the stay-on-top windows stay in the order a person left them"
click_main
xdotool key F2
on_top '^DUVO 2010-Kalendarz$'
first_place=$(place_of '^DUVO 2010-Kalendarz$')
click_in "$sizing" 20 500
on_top "$sizing"
click_main
expect "$sizing" "covered=0"
close '^DUVO 2010-Kalendarz$'

case="a window opened again comes where it came the first time"
click_main
xdotool key F2
on_top '^DUVO 2010-Kalendarz$'
[ "$(place_of '^DUVO 2010-Kalendarz$')" = "$first_place" ] ||
    fail "first at $first_place, now at $(place_of '^DUVO 2010-Kalendarz$')"
close '^DUVO 2010-Kalendarz$'

case="the sizing window minimised and brought back"
# The window manager minimises the main window with the window it owns.
sizing_id=$(shown_window "$sizing")
xdotool windowminimize "$sizing_id"
for _ in $(seq 1 20); do
    xdotool search --onlyvisible --name "$sizing" >/dev/null 2>&1 || break
    sleep 0.25
done
xdotool windowactivate "$sizing_id"
on_top "$sizing"
main_id=$(shown_window '^DUVO 2010$')
xprop -id "$main_id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    fail "the main window came back no longer maximised: $(xwininfo -id "$main_id" | grep -E 'Width|Height' | tr -s ' \n' ' ')"

case="the valve type from the sizing window"
click_in "$sizing" 84 214
on_top '^DUVO 2010-Parametry typu zaworu$'
click_in "$sizing" 20 500
on_top '^DUVO 2010-Parametry typu zaworu$'
click_main
on_top '^DUVO 2010-Parametry typu zaworu$'
close '^DUVO 2010-Parametry typu zaworu$'

case="the valve catalogue from the main window"
click_main
xdotool key ctrl+z
on_top '^DUVO 2010-Zawór$'
click_in "$sizing" 20 500
on_top '^DUVO 2010-Zawór$'
close '^DUVO 2010-Zawór$'

case="About from the main window"
click_main
xdotool key F10
on_top '^About$'
click_in "$sizing" 20 500
on_top '^About$'
close '^About$'

case="the new actuator window left open when the catalogue it came from closes"
click_main
xdotool key ctrl+s
on_top '^DUVO 2010-Siłownik$'
click_in '^DUVO 2010-Siłownik$' 84 297
on_top '^DUVO 2010-Dodanie nowego typu siłownika$'
close '^DUVO 2010-Siłownik$'
click_main
# The stay-on-top sizing window may cover it; the main window may not.
above '^DUVO 2010-Dodanie nowego typu siłownika$' '^DUVO 2010$' || fail "under the main window"
close '^DUVO 2010-Dodanie nowego typu siłownika$'

case="the valve types from the main menu, not modal"
click_in '^DUVO 2010$' 115 6
click_in '^DUVO 2010$' 180 47
on_top '^DUVO 2010-Parametry typu zaworu$'
click_main
expect "$sizing" "covered=0"
if [ "$("$cover" "$(shown_window '^DUVO 2010-Parametry typu zaworu$')")" = "covered=0 focus=no" ]; then
    fail "the stay-on-top sizing window did not go back above the valve types"
fi

case="the valve types opened again from the main menu"
click_in '^DUVO 2010$' 115 6
click_in '^DUVO 2010$' 180 47
on_top '^DUVO 2010-Parametry typu zaworu$'

case="the valve types after the box about a wrong number typed in them"
click_in '^DUVO 2010-Parametry typu zaworu$' 409 75
xdotool type --delay 30 abc
xdotool key Down
# The box bears the main window's title.
for _ in $(seq 1 20); do
    [ "$(xdotool search --onlyvisible --name '^DUVO 2010$' | wc -l)" = 2 ] && break
    sleep 0.25
done
[ "$(xdotool search --onlyvisible --name '^DUVO 2010$' | wc -l)" = 2 ] || fail "no box"
xdotool key Return
on_top '^DUVO 2010-Parametry typu zaworu$'
xdotool key Escape
close '^DUVO 2010-Parametry typu zaworu$'

case="help from the sizing window"
click_in "$sizing" 20 500
xdotool key F1
expect '^Strona file:.*DUVO2010' "covered=0"

case="the web page from the main window"
click_in '^DUVO 2010$' 80 955
expect '^Strona http' "covered=0"
end_program

start_and_log_in
case="the proposal after the hand-off"
xdotool key ctrl+d
shown_window "$sizing" >/dev/null || fail "no sizing window"
xdotool key ctrl+o
on_top '^Otwieranie$'
xdotool type --delay 10 "$home/woda.dob"
# Enter until the dialog goes: the first one may only close the list of names.
for _ in $(seq 1 20); do
    xdotool search --onlyvisible --name '^Otwieranie$' >/dev/null 2>&1 || break
    xdotool key Return
    sleep 0.5
done
click_in "$sizing" 659 517
on_top "$proposal"
click_main
expect "$proposal" "covered=0"

case="the valve catalogue from the proposal"
click_in "$proposal" 67 37
on_top '^DUVO 2010-Zawór$'
click_in "$sizing" 20 500
on_top '^DUVO 2010-Zawór$'
close '^DUVO 2010-Zawór$'

case="the order form from the proposal"
click_in "$proposal" 34 199
click_in "$proposal" 24 37
on_top 'Formularz zamówienia$'

case="the order form's save dialog"
click_in 'Formularz zamówienia$' 22 32
on_top '^Zapisywanie jako$'
click_in "$sizing" 20 500
on_top '^Zapisywanie jako$'
close '^Zapisywanie jako$'
close 'Formularz zamówienia$'

case="mail from the proposal"
click_in "$proposal" 183 37
expect '^Strona mailto:' "covered=0"
end_program

if [ -s "$home/err.log" ]; then
    echo "the program wrote to the error stream:"
    cat "$home/err.log"
    exit 1
fi
echo "every window opened came up uncovered with the focus, under a window manager"
