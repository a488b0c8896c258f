# Sourced by the tests of the real program under a window manager: the
# program's home, its start with the login, and what a person does and sees.
# The script sets program (the program), cover (the cover tool) and
# close_request (the close-request tool) first.
source "$(dirname "${BASH_SOURCE[0]}")/shown_window.sh"
home=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$home/bin"
printf '#!/bin/sh\nexec xmessage -title "Strona $1" "$1"\n' >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"

fail() {
    echo "$case: $*"
    echo "  windows from the bottom up:"
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
        echo "    $(xdotool getwindowname "$w") ($("$cover" "$w" 2>&1))"
    done
    cat "$home/err.log"
    exit 1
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

# has_focus NAME: the window NAME comes to hold the keyboard focus.
has_focus() {
    local id state=""
    id=$(shown_window "$1") || fail "no window '$1'"
    for _ in $(seq 1 20); do
        state=$("$cover" "$id" 2>&1) || true
        [ "${state##* }" = "focus=yes" ] && return 0
        sleep 0.25
    done
    fail "'$1' does not hold the focus: $state"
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
