# Sourced by the table of window sequences: the program's home, its start
# with the login, and what a person does and sees, on the desktop that
# with_desktop.sh started (DUVO_DESKTOP). On X11 the window manager tells
# where each window is, which covers which and which holds the keys. On
# Wayland no compositor tells a client any of that: the program's own log of
# what it asked of the compositor and heard back (WAYLAND_DEBUG) tells which
# window holds the keys and which one each stands above, a window is found on
# the screen where the screen changed when it came up and confirmed by the
# pointer, which the log reports in window coordinates, and "nothing came
# over anything" is the screen unchanged.
# The script sets program, cover (the X cover tool), close_request (the
# close-request tool), wayland_windows (the log reader) and screen_locate
# first.
source "$(dirname "${BASH_SOURCE[0]}")/shown_window.sh"
home=$(mktemp -d)
pid=""
# A window manager that a case started in place of the desktop's.
replaced=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$replaced" ] && kill "$replaced" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data
mkdir "$home/bin"
# The desktop's launcher: a plain window that shows the page asked for.
printf '#!/bin/sh\necho $$ >>"%s/pages"\nexec xmessage -title "Strona $1" "$1"\n' "$home" >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"

wayland=""
case "${DUVO_DESKTOP:?run under with_desktop.sh}" in
    gnome-wayland | weston) wayland=yes ;;
esac
# Qt's window decoration on Wayland: the client area's place in the window.
decoration_left=3
decoration_top=30
# The main window's background, where no control lies.
main_background=D4D0C8
# Where each Wayland window was found on the screen: "x y width height".
declare -A place

fail() {
    echo "[$DUVO_DESKTOP] $case: $*"
    if [ -n "$wayland" ]; then
        "$wayland_windows" "$home/err.log" | sed 's/^/  /'
        import -window root "$home/failed.png" 2>/dev/null && echo "  (screenshot: $home/failed.png)"
        grep -v '^\[' "$home/err.log" || true
    else
        echo "  windows from the bottom up:"
        for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'); do
            echo "    $(xdotool getwindowname "$w") ($("$cover" "$w" 2>&1))"
        done
        cat "$home/err.log"
    fi
    trap - EXIT
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$replaced" ] && kill "$replaced" 2>/dev/null
    exit 1
}

# applies DESKTOP...: whether the case runs on this desktop ("x11" and
# "wayland" stand for all of their kind).
applies() {
    local d
    for d in "$@"; do
        case "$d" in
            "$DUVO_DESKTOP") return 0 ;;
            x11) [ -z "$wayland" ] && return 0 ;;
            wayland) [ -n "$wayland" ] && return 0 ;;
        esac
    done
    return 1
}

# The Wayland windows as the log tells them, a line each (wayland_windows.cpp).
windows_now() {
    "$wayland_windows" "$home/err.log"
}

# wl_window NAME: the shown Wayland window whose title matches NAME: "title<TAB>width<TAB>height<TAB>parent".
wl_window() {
    windows_now | awk -F'\t' -v name="$1" '$1 == "window" && $2 ~ name {print $2 "\t" $3 "\t" $4 "\t" $5; exit}'
}

# is_shown NAME: whether a window NAME is shown now.
is_shown() {
    if [ -n "$wayland" ]; then
        [ -n "$(wl_window "$1")" ]
    else
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
    fi
}

# shown NAME: waits up to fifteen seconds for the window NAME.
shown() {
    for _ in $(seq 1 60); do
        is_shown "$1" && return 0
        sleep 0.25
    done
    fail "no window '$1'"
}

# gone NAME: waits up to five seconds for the window NAME to go.
gone() {
    for _ in $(seq 1 20); do
        is_shown "$1" || return 0
        sleep 0.25
    done
    fail "'$1' stays"
}

# keys_holder: the title of the window that holds the keys ("-" for none).
keys_holder() {
    if [ -n "$wayland" ]; then
        windows_now | awk -F'\t' '$1 == "keys" {print $2}'
    else
        xdotool getwindowfocus getwindowname 2>/dev/null || echo "-"
    fi
}

# keys_in NAME: the window NAME comes to hold the keys, within five seconds.
keys_in() {
    local holder=""
    for _ in $(seq 1 20); do
        holder=$(keys_holder)
        [[ "$holder" =~ $1 ]] && return 0
        sleep 0.25
    done
    fail "the keys are not in '$1' but in '$holder'"
}

# shot FILE (Wayland): the screen now, the pointer where it lies.
shot() {
    [ -z "$wayland" ] || import -window root "$1"
}

# pointer_to X Y: the pointer to X,Y on the screen. Weston's X11 window
# takes the X pointer's moves as steps from where it was: from the far
# corner to the near one it stops at the edge, and from there goes to X,Y.
pointer_to() {
    if [ "$DUVO_DESKTOP" = weston ]; then
        xdotool mousemove 1279 1023
        sleep 0.05
        xdotool mousemove 0 0
        sleep 0.05
    fi
    xdotool mousemove "$1" "$2"
    sleep 0.3
}

# click_at X Y: a click at X,Y on the screen.
click_at() {
    shot "$home/before.png"
    pointer_to "$1" "$2"
    xdotool click 1
    sleep 0.5
}

# press KEY...: keys typed where the keys are.
press() {
    shot "$home/before.png"
    xdotool key "$@"
    sleep 0.5
}

# type_text TEXT: typed where the keys are; a nested compositor loses keys
# typed quickly.
type_text() {
    xdotool type --delay "$([ -n "$wayland" ] && echo 100 || echo 20)" "$1"
}

# open_case NAME: the case file NAME, in the program's working folder, typed
# into the open dialog ("Otwieranie"), which goes. An Enter may only close the
# list of names that the name box offers; on Wayland that list takes the keys
# while it comes up, and a key typed then is lost: the name is typed again.
open_case() {
    for _ in 1 2 3; do
        press ctrl+a
        type_text "$1"
        for _ in 1 2 3; do
            press Return
            is_shown '^Otwieranie$' || return 0
        done
    done
    fail "the open dialog stays"
}

# locate NAME: finds the Wayland window NAME, which came up since the last
# action, where the screen changed, and confirms it with the pointer.
locate() {
    local window width height x y n pointer
    window=$(wl_window "$1")
    [ -n "$window" ] || fail "no window '$1' to find"
    width=$(cut -f2 <<<"$window")
    height=$(cut -f3 <<<"$window")
    sleep 0.5
    shot "$home/after.png"
    read -r x y < <("$screen_locate" "$home/before.png" "$home/after.png" "$width" "$height") ||
        fail "'$1' did not change the screen"
    for n in 1 2 3; do
        pointer_to $((x + width / 2)) $((y + height / 2))
        pointer=$(windows_now | awk -F'\t' '$1 == "pointer"')
        if [[ "$(cut -f2 <<<"$pointer")" =~ $1 ]]; then
            place[$1]="$((x + width / 2 - $(cut -f3 <<<"$pointer"))) $((y + height / 2 - $(cut -f4 <<<"$pointer"))) $width $height"
            return 0
        fi
    done
    fail "'$1' is not where the screen changed, at $x,$y (the pointer is over: $pointer)"
}

# click_in NAME X Y: a click at X,Y in the client area of the window NAME.
click_in() {
    local id x y
    if [ -n "$wayland" ]; then
        [ -n "${place[$1]:-}" ] || fail "'$1' was not found on the screen"
        read -r x y _ _ <<<"${place[$1]}"
        click_at $((x + decoration_left + $2)) $((y + decoration_top + $3))
        return
    fi
    id=$(shown_window "$1") || fail "no window '$1' to click"
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
    sleep 0.5
}

# click_title NAME [CLICKS] (X11): a click, or CLICKS in a row, on the title
# bar of the window NAME, which the window manager's frame draws: the program
# sees no click. Two maximise the window or restore it.
click_title() {
    local id x y top
    id=$(shown_window "$1") || fail "no window '$1' to click"
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    top=$(xprop -id "$id" _NET_FRAME_EXTENTS | awk -F', ' '{print $3}')
    xdotool mousemove $((x + 200)) $((y - top / 2)) click --repeat "${2:-1}" --delay 80 1
}

# size_of NAME (X11): the size of the window NAME's inside ("widthxheight").
size_of() {
    xwininfo -id "$(shown_window "$1")" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}

# visible NAME X Y: the client point X,Y of the window NAME shows (on
# Wayland: it lies in none of the windows found since that one).
visible() {
    local id x y wx wy ww wh other
    if [ -z "$wayland" ]; then
        id=$(shown_window "$1") || fail "no window '$1'"
        [ "$("$cover" "$id" "$2" "$3")" = "covered=no" ]
        return
    fi
    read -r x y _ _ <<<"${place[$1]}"
    x=$((x + decoration_left + $2))
    y=$((y + decoration_top + $3))
    for other in "${!place[@]}"; do
        [ "$other" = "$1" ] || [ -z "$(wl_window "$other")" ] && continue
        read -r wx wy ww wh <<<"${place[$other]}"
        if [ "$x" -ge "$wx" ] && [ "$x" -lt $((wx + ww)) ] && [ "$y" -ge "$wy" ] && [ "$y" -lt $((wy + wh)) ] &&
            [ "${placed_at[$other]}" -gt "${placed_at[$1]}" ]; then
            return 1
        fi
    done
}
declare -A placed_at
placements=0

# click_visible NAME "X Y"...: a click at the first of the client points of
# the window NAME that shows (places where a click does nothing but give the
# window the keys).
click_visible() {
    local name=$1 point
    shift
    for point in "$@"; do
        if visible "$name" $point; then
            click_in "$name" $point
            return
        fi
    done
    fail "none of '$name' shows at $*"
}

# An empty place of the main window.
click_main() {
    click_visible '^DUVO 2010$' "1190 850" "1190 80" "300 850" "700 900"
}

# expect NAME STATE (X11): the window NAME comes to the state the cover tool
# prints ("covered=0 focus=yes"); a STATE of "covered=0" leaves the focus aside.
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

# on_top NAME: the window NAME, just opened or given the keys, shows whole and
# holds the keys. On Wayland the compositor puts a window that comes up on
# top; it is found on the screen the first time.
on_top() {
    shown "$1"
    if [ -n "$wayland" ]; then
        keys_in "$1"
        if [ -z "${place[$1]:-}" ]; then
            locate "$1"
            placed_at[$1]=$((++placements))
        fi
    else
        expect "$1" "covered=0 focus=yes"
    fi
}

# above NAME OTHER (X11): the window NAME is stacked above the window OTHER.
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

# stands_above NAME PARENT (Wayland): the compositor was told that the
# window NAME stands above the window PARENT.
stands_above() {
    local parent
    parent=$(wl_window "$1" | cut -f4)
    [[ "$parent" =~ $2 ]] || fail "'$1' stands above '$parent', not '$2'"
}

# remember_screen, screen_as_remembered (Wayland): nothing on the screen
# changed in between but the main window's status bar, where the hint of the
# control under the pointer shows.
remember_screen() {
    pointer_to 1240 1010
    shot "$home/remembered.png"
}
screen_as_remembered() {
    local changed=""
    pointer_to 1240 1010
    for _ in $(seq 1 8); do
        shot "$home/now.png"
        changed=$(compare -metric AE -extract 1280x990+0+0 "$home/remembered.png" "$home/now.png" null: 2>&1) || true
        [ "$changed" = 0 ] && return 0
        sleep 0.25
    done
    cp "$home/now.png" "$home/failed.png"
    fail "the screen changed in $changed places (screenshots: $home/remembered.png, $home/failed.png)"
}

# close NAME: the close box of the window NAME.
close() {
    local id x y width
    if [ -n "$wayland" ]; then
        [ -n "${place[$1]:-}" ] || fail "'$1' was not found on the screen"
        read -r x y width _ <<<"${place[$1]}"
        click_at $((x + width - 17)) $((y + 15))
        unset "place[$1]"
    else
        id=$(shown_window "$1") || fail "no window '$1' to close"
        "$close_request" "$id"
    fi
    gone "$1"
}

# place_of NAME (X11): where the window NAME's inside is on the screen ("x,y").
place_of() {
    xwininfo -id "$(shown_window "$1")" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}'
}

# end_window_manager (X11): the window manager's connection to the display is
# cut, as when it crashes (the frame it put around the main window names it):
# the names it put on the root window stay.
end_window_manager() {
    local frame
    frame=$(xwininfo -children -id "$(shown_window '^DUVO 2010$')" | awk '/Parent window id/ {print $4}')
    xkill -id "$frame" >/dev/null
    for _ in $(seq 1 100); do
        xwininfo -id "$frame" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window manager stays"
}

# replace_window_manager (X11): a new window manager of the same desktop
# takes the display over from the running one, as after a crash or an update.
replace_window_manager() {
    local before
    before=$(xprop -root _NET_SUPPORTING_WM_CHECK)
    case "$DUVO_DESKTOP" in
        openbox) openbox --replace --sm-disable >>"$home/manager.log" 2>&1 & ;;
        xfwm4) dbus-run-session -- xfwm4 --replace --compositor=off --sm-client-disable >>"$home/manager.log" 2>&1 & ;;
        mutter) dbus-run-session -- mutter --x11 --replace --sm-disable >>"$home/manager.log" 2>&1 & ;;
        kwin) dbus-run-session -- kwin_x11 --replace >>"$home/manager.log" 2>&1 & ;;
    esac
    replaced=$!
    for _ in $(seq 1 100); do
        [ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" != "$before" ] &&
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    # The new manager takes the windows in a moment.
    sleep 2
}

# start_on_desktop: starts $program as a person does and logs in as Admin;
# on Wayland the program writes its log of the protocol to the error
# stream. The main window comes up filling the screen, painted whole.
start_on_desktop() {
    unset place placed_at
    declare -gA place placed_at
    placements=0
    if [ -n "$wayland" ]; then
        (cd "$home" && unset DISPLAY && PATH="$home/bin:$PATH" WAYLAND_DEBUG=client exec "$program") \
            >"$home/out.log" 2>"$home/err.log" &
    else
        (cd "$home" && PATH="$home/bin:$PATH" exec "$program") >"$home/out.log" 2>"$home/err.log" &
    fi
    pid=$!
    shown '^DUVO 2010-Hasło$'
    keys_in '^DUVO 2010-Hasło$'
    type_text '@mivako'
    press Return
    case="the main window comes up filling the screen"
    if [ -n "$wayland" ]; then
        place['^DUVO 2010$']="0 0 1280 1024"
        placed_at['^DUVO 2010$']=0
    fi
    on_top '^DUVO 2010$'
    painted_whole
}

# painted_whole: the main window, maximised, is painted over the whole screen.
painted_whole() {
    local colour=""
    for _ in $(seq 1 8); do
        import -window root "$home/main.png"
        colour=$(convert "$home/main.png" -format '%[hex:p{1250,900}]' info: 2>/dev/null)
        [ "$colour" = "$main_background" ] && return 0
        sleep 0.25
    done
    [ -z "$wayland" ] && colour="$colour, the window $(xdotool search --name '^DUVO 2010$' getwindowgeometry | tr -s ' \n' ' ')"
    cp "$home/main.png" "$home/failed.png"
    fail "the main window is not painted over the whole screen (at 1250,900: #$colour; screenshot: $home/failed.png)"
}

end_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    if [ -f "$home/pages" ]; then
        xargs kill 2>/dev/null <"$home/pages" || true
        rm "$home/pages"
    fi
    # Only the protocol's log may be there.
    if grep -v '^\[' "$home/err.log" | grep -q .; then
        echo "[$DUVO_DESKTOP] the program wrote to the error stream:"
        grep -v '^\[' "$home/err.log"
        exit 1
    fi
}

sizing='Dobór zaworu regulacyjnego$'
proposal='Propozycja zaworu i siłownika$'
