#!/usr/bin/env bash
# Under a window manager, as people run the program: every window a person
# opens or must answer comes up uncovered and holds the keyboard focus,
# though the sizing window and the proposal are stay-on-top, and a click on
# another window of the program never puts it under one. Clicking the main
# window covers none of the program's windows and gives it the keys; clicking
# another window lets the stay-on-top ones back above it. A page that the
# program opens through the desktop (here a stand-in for xdg-open that opens a
# plain window) comes up above the program.
# Run on an X display under a window manager (on_display.sh,
# with_window_manager.sh); $1 is the program, $2 the cover tool, $3 the
# close-request tool, $4 the tool that writes the sizing case the second start
# opens.
set -euo pipefail
program=$1
cover=$2
close_request=$3
write_case=$4
source "$(dirname "$0")/desktop_steps.sh"
"$write_case" "$home/woda.dob"

start_and_log_in

case="the sizing window"
xdotool key ctrl+d
on_top "$sizing"
click_main
expect "$sizing" "covered=0"
has_focus '^DUVO 2010$'

case="the stay-on-top windows stay in the order a person left them"
click_main
xdotool key F2
on_top '^DUVO 2010-Kalendarz$'
first_place=$(place_of '^DUVO 2010-Kalendarz$')
click_in "$sizing" 20 500
on_top "$sizing"
click_in '^DUVO 2010$' 115 6
click_in '^DUVO 2010$' 180 47
on_top '^DUVO 2010-Parametry typu zaworu$'
click_main
click_in '^DUVO 2010-Parametry typu zaworu$' 423 20
expect "$sizing" "covered=0"
close '^DUVO 2010-Parametry typu zaworu$'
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
has_focus '^DUVO 2010$'
expect '^DUVO 2010-Parametry typu zaworu$' "covered=0"
click_in '^DUVO 2010-Parametry typu zaworu$' 423 20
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
# Where the keys go then is the window manager's choice.
expect '^DUVO 2010-Parametry typu zaworu$' "covered=0"
click_in '^DUVO 2010-Parametry typu zaworu$' 409 75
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
type_into_open_dialog "$home/woda.dob"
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
