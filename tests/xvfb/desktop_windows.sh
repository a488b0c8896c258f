#!/usr/bin/env bash
# The program's windows on a person's desktop, as one table of window
# sequences that runs under each desktop where a case applies (with_desktop.sh
# names it): the window that holds the keys is always one the person sees.
# Every window a person opens comes up whole with the keys; the program raises
# no window over the one a person activates; a click on a window that a modal
# window blocks leaves the modal window on top with the keys; when a modal
# window, box or dialog closes, the keys go back to the window it was opened
# from; opening a modal window moves no other window over its opener; a
# window left open when the window it belonged to closes stays in sight with
# the keys; the maximised main window is painted whole, and restored it has
# its own size again.
# $1 is the program, $2 the cover tool, $3 the close-request tool, $4 the tool
# that writes the sizing case the second start opens, $5 the Wayland log
# reader, $6 the screen locator.
set -euo pipefail
program=$1
cover=$2
close_request=$3
write_case=$4
wayland_windows=$5
screen_locate=$6
source "$(dirname "$0")/desktop_steps.sh"
"$write_case" "$home/woda.dob"
types='^DUVO 2010-Parametry typu zaworu$'
valves='^DUVO 2010-Zawór$'
actuators='^DUVO 2010-Siłownik$'
new_actuator='^DUVO 2010-Dodanie nowego typu siłownika$'
calendar='^DUVO 2010-Kalendarz$'

# The valve types from the main menu ("Tablice", "Współczynniki typu zaworu"),
# not modal.
open_types_from_menu() {
    click_in '^DUVO 2010$' 115 6
    click_in '^DUVO 2010$' 180 47
    on_top "$types"
}

# The proposal given the keys by a click on an empty place of it.
to_proposal() {
    click_visible "$proposal" "700 520" "450 520" "700 20"
    on_top "$proposal"
}

start_on_desktop

case="the sizing window"
press ctrl+d
on_top "$sizing"
click_main
# Weston gives the keys to the last window a window owns instead of it.
applies weston || keys_in '^DUVO 2010$'
applies x11 && expect "$sizing" "covered=0"

case="clicks on the main window and the sizing window while the valve type, modal, is up: each gives the keys back"
click_in "$sizing" 84 214
on_top "$types"
applies wayland && stands_above "$types" "$sizing"
applies wayland && remember_screen
# More clicks than the program sends the keys back in a row where the desktop refuses.
for _ in 1 2 3 4 5; do
    click_main
    on_top "$types"
done
click_visible "$sizing" "20 500" "20 250" "780 500"
on_top "$types"
applies wayland && screen_as_remembered

case="the valve type closed by its close box: the keys go back to the sizing window"
close "$types"
on_top "$sizing"

if applies x11 gnome-wayland; then
    case="the valve type closed with Alt+F4: the keys go back to the sizing window"
    click_in "$sizing" 84 214
    on_top "$types"
    press alt+F4
    gone "$types"
    on_top "$sizing"
fi

if applies x11; then
    case="the valve types from the menu, moved clear, then the sizing window, then the valve types where they show"
    open_types_from_menu
    xdotool windowmove "$(shown_window "$types")" 600 520
    sleep 0.5
    click_in "$sizing" 20 500
    on_top "$sizing"
    click_visible "$types" "100 120" "300 160" "100 300" "423 20"
    on_top "$types"
fi

if applies openbox kwin; then
    case="the valve types reached again with Alt+Tab from the sizing window"
    click_in "$sizing" 20 500
    on_top "$sizing"
    press alt+Tab
    on_top "$types"
fi

if applies x11; then
    case="the main window clicked, then a row of the valve types' grid"
    click_main
    keys_in '^DUVO 2010$'
    click_visible "$types" "100 120" "300 160" "100 300"
    on_top "$types"
    close "$types"
fi

if applies x11; then
    case="the box about a wrong number typed in the valve types: the keys go back to them"
    open_types_from_menu
    click_in "$types" 409 75
    type_text abc
    xdotool key Down
    # The box bears the main window's title.
    for _ in $(seq 1 20); do
        [ "$(xdotool search --onlyvisible --name '^DUVO 2010$' | wc -l)" = 2 ] && break
        sleep 0.25
    done
    [ "$(xdotool search --onlyvisible --name '^DUVO 2010$' | wc -l)" = 2 ] || fail "no box"
    xdotool key Return
    on_top "$types"
    click_in "$types" 409 75
    xdotool key Escape
    close "$types"
fi

if applies x11; then
    case="a window opened again comes where it came the first time"
    click_main
    press F2
    on_top "$calendar"
    first_place=$(place_of "$calendar")
    close "$calendar"
    click_main
    press F2
    on_top "$calendar"
    [ "$(place_of "$calendar")" = "$first_place" ] || fail "first at $first_place, now at $(place_of "$calendar")"
    close "$calendar"
fi

if applies openbox; then
    case="the sizing window minimised and brought back"
    # Used first: brought back by a request alone, with no press of the
    # person's, soon after the program moved the keys, is to the program a
    # window manager's own pick.
    click_in "$sizing" 20 500
    on_top "$sizing"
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
fi

if applies x11; then
    case="the valve catalogue from the main window: a click on the sizing window leaves it on top"
    click_main
    press ctrl+z
    on_top "$valves"
    click_in "$sizing" 20 500
    on_top "$valves"
    close "$valves"
    keys_in '^DUVO 2010$'

    case="About from the main window"
    press F10
    on_top '^About$'
    click_in "$sizing" 20 500
    on_top '^About$'
    close '^About$'
    keys_in '^DUVO 2010$'

    # The program undoes a window manager's own pick of another window a
    # moment after a modal window closed; a person's pick at once stays.
    case="the sizing window activated by its title bar as soon as About closes"
    press F10
    on_top '^About$'
    close '^About$'
    click_title "$sizing"
    sleep 1.5
    on_top "$sizing"
    if applies openbox kwin; then
        case="the sizing window reached with Alt+Tab as soon as About closes"
        click_main
        press F10
        on_top '^About$'
        close '^About$'
        press alt+Tab
        sleep 1
        on_top "$sizing"
    fi
    click_main
    keys_in '^DUVO 2010$'

    case="the new actuator window left open when the catalogue it came from closes"
    press ctrl+s
    on_top "$actuators"
    click_in "$actuators" 84 297
    on_top "$new_actuator"
    close "$actuators"
    on_top "$new_actuator"
    click_main
    # The stay-on-top sizing window may cover it; the main window may not.
    above "$new_actuator" '^DUVO 2010$' || fail "under the main window"
    close "$new_actuator"

    case="the window manager replaced while the program runs: every window can still be reached"
    replace_window_manager
    click_in "$sizing" 20 500
    on_top "$sizing"
    click_main
    keys_in '^DUVO 2010$'
    press ctrl+z
    on_top "$valves"
    close "$valves"
    keys_in '^DUVO 2010$'

    case="help from the sizing window"
    click_in "$sizing" 20 500
    press F1
    expect '^Strona file:.*DUVO2010' "covered=0"

    case="the web page from the main window"
    click_in '^DUVO 2010$' 80 955
    expect '^Strona http' "covered=0"
fi
end_program

start_on_desktop
case="the proposal after the hand-off"
press ctrl+d
on_top "$sizing"
press ctrl+o
on_top '^Otwieranie$'
open_case woda.dob
on_top "$sizing"
click_in "$sizing" 659 517
on_top "$proposal"
click_main
# KWin stacks the windows the main window owns anew when a person clicks it.
applies openbox xfwm4 mutter && expect "$proposal" "covered=0"

case="the proposal's valve catalogue moves no window over the proposal"
to_proposal
click_in "$proposal" 67 37
on_top "$valves"
if applies x11; then
    above "$proposal" "$sizing" || fail "the proposal went under the sizing window"
else
    stands_above "$valves" "$proposal"
    stands_above "$proposal" "$sizing"
fi

case="a click on the sizing window while the proposal's valve catalogue is up"
applies wayland && remember_screen
click_visible "$sizing" "20 500" "20 250" "780 500" "700 20"
on_top "$valves"
if applies x11; then
    above "$proposal" "$sizing" || fail "the proposal went under the sizing window"
else
    screen_as_remembered
fi

case="the proposal's valve catalogue closed: the keys go back to the proposal"
close "$valves"
on_top "$proposal"
applies wayland && stands_above "$proposal" '^DUVO 2010$'

case="the actuator catalogue's new actuator window left open when the catalogue closes"
click_in "$proposal" 103 37
on_top "$actuators"
click_in "$actuators" 84 297
on_top "$new_actuator"
close "$actuators"
on_top "$new_actuator"
if applies x11; then
    click_main
    above "$new_actuator" '^DUVO 2010$' || fail "under the main window"
fi
if applies openbox xfwm4 kwin; then
    press alt+Tab
    on_top "$new_actuator"
fi
close "$new_actuator"

if applies x11; then
    case="the order form from the proposal, and its save dialog"
    to_proposal
    click_in "$proposal" 34 199
    click_in "$proposal" 24 37
    on_top 'Formularz zamówienia$'
    click_in 'Formularz zamówienia$' 22 32
    on_top '^Zapisywanie jako$'
    click_in "$sizing" 20 500
    on_top '^Zapisywanie jako$'
    close '^Zapisywanie jako$'
    on_top 'Formularz zamówienia$'
    close 'Formularz zamówienia$'
    on_top "$proposal"

    case="mail from the proposal"
    click_in "$proposal" 183 37
    expect '^Strona mailto:' "covered=0"

    # Last: a window manager that ended leaves the display to its successor.
    case="the window manager gone without a word while the proposal's valve catalogue is up: the keys go back to the proposal"
    to_proposal
    click_in "$proposal" 67 37
    on_top "$valves"
    end_window_manager
    close "$valves"
    keys_in "$proposal"

    case="another window manager started then: the catalogue stays closed and the proposal can be reached"
    replace_window_manager
    ! is_shown "$valves" || fail "the closed catalogue is shown again"
    to_proposal
fi
end_program

if applies x11; then
    start_on_desktop
    case="the main window restored by a double click on its title: its own size again"
    click_title '^DUVO 2010$' 2
    for _ in $(seq 1 20); do
        [ "$(size_of '^DUVO 2010$')" = 792x538 ] && break
        sleep 0.25
    done
    [ "$(size_of '^DUVO 2010$')" = 792x538 ] || fail "restored at $(size_of '^DUVO 2010$')"
    end_program
fi
echo "[$DUVO_DESKTOP] every window came up whole with the keys, and the keys stayed where the person sees them"
